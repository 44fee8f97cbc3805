#pragma once

#include "session/catalogues/picture_catalogues.h"
#include "session/store/init_data_store.h"
#include "shop/freecoins/reward_countdown.h"
#include "ui/navigation/pages_manager_interface.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// The card of one free-coin offer. It holds a `FreeCoinFace`, and each kind says what a tap does.
class FreeCoinItem : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every kind of offer has a class of its own.")
  ZELMORA_PROPERTY(QString, titleKey, TitleKey)
  ZELMORA_PROPERTY(QString, icon, Icon)
  /// Empty when no amount is shown.
  ZELMORA_PROPERTY(QString, coinCountText, CoinCountText)
  ZELMORA_PROPERTY(bool, usedBefore, UsedBefore, false)
  /// A used offer can no longer be tapped.
  ZELMORA_PROPERTY(bool, deactiveOnUse, DeactiveOnUse, false)

 public:
  virtual void Init(bool isUsedBefore, const records::FreeCoinsDto& data);
  [[nodiscard]] int GetID() const { return _id; }
  [[nodiscard]] virtual records::FreeCoinType GetItemType() const = 0;

 protected:
  virtual void ClickedAction() = 0;
  /// The first such offer of the init data, or null.
  [[nodiscard]] const records::FreeCoinsDto* GetItemDataByType(records::FreeCoinType type) const;
  [[nodiscard]] const records::FreeCoinsDto* GetItemDataByID(int id) const;

  session::InitDataStore* _initData = nullptr;

 private:
  void Inject(session::InitDataStore& initData, session::IShopItemsIconContainer& icons);

  Injection _injection{this, &FreeCoinItem::Inject};
  const session::IShopItemsIconContainer* _shopItemsIconContainer = nullptr;
  int _id = 0;
};

/// An offer that comes back in time. Its card counts down, and opens the offer's page once the time has come.
class TimedFreeCoinItem : public FreeCoinItem {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_REFERENCE(zelmora::shop::RewardCountdown, countdown)

 public:
  void Init(bool isUsedBefore, const records::FreeCoinsDto& data) override;

 protected:
  /// None for a player who has no such reward, and the card is then hidden.
  [[nodiscard]] virtual std::optional<DateTime> NextAvailableTime() const = 0;
  [[nodiscard]] virtual ui::OverlayPageType Page() const = 0;

 private:
  void Inject(ui::IPagesManager& pagesManager);
  void ClickedAction() override { _pagesManager->ShowOverlayPage(Page()); }

  Injection _injection{this, &TimedFreeCoinItem::Inject};
  ui::IPagesManager* _pagesManager = nullptr;
};

}  // namespace zelmora::shop
