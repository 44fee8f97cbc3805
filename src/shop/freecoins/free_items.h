/*
 * Gives each kind of free-coin offer a card class of its own. A kind names its offer type; those
 * directly under FreeCoinItem also say what a tap does, while the timed ones supply a time and a
 * page and leave the tap and the countdown to TimedFreeCoinItem. Services arrive through an
 * Injection member and are kept as plain pointers that are null until then, so no tap may come
 * before the injection.
 */
#pragma once

#include "backend/api/client_api_service.h"
#include "core/region/region_detection.h"
#include "session/analytics/analytics_manager.h"
#include "session/wallet/wallet.h"
#include "shop/freecoins/free_coin_item.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::shop {

/// Coins for inviting a friend.
class ShopFreeItem_InviteFriends : public FreeCoinItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  // This is the type for inviting others. The similar enterRefferal belongs to
  // ShopFreeItem_Referral, where the player names the one who invited them.
  [[nodiscard]] records::FreeCoinType GetItemType() const override { return records::FreeCoinType::Refferal; }

 private:
  void Inject(session::IAnalyticsManager& analytics, ui::IDialogManager& dialogManager);
  void ClickedAction() override;

  // FreeCoinItem has a private _injection of its own, which is constructed before this one because
  // it belongs to the base.
  Injection _injection{this, &ShopFreeItem_InviteFriends::Inject};
  session::IAnalyticsManager* _analyticsManager = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
};

/// Coins for opening the game's page on a social network, once.
class ShopFreeItem_FollowInstagram : public FreeCoinItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Init(bool isUsedBefore, const records::FreeCoinsDto& data) override;
  // Follow also uses this type to look up the offer it claims, and does nothing when the init data
  // has none.
  [[nodiscard]] records::FreeCoinType GetItemType() const override { return records::FreeCoinType::Instagram; }

 private:
  void Inject(ui::ITouchBlock& touchBlock, ui::ISplashManager& splashManager, backend::ClientApiService& api,
              session::IAnalyticsManager& analytics, core::IRegionDetection& region, session::Wallet& wallet);
  // Nothing awaits the returned task, so Follow has to catch the failures of the claim itself.
  void ClickedAction() override { Follow(); }
  Task<> Follow();
  // Takes the offer by value, because a coroutine keeps its parameters across a wait but not what
  // a reference points to.
  Task<> Consume(records::FreeCoinsDto offer, CancellationToken cancel);

  Injection _injection{this, &ShopFreeItem_FollowInstagram::Inject};
  ui::ITouchBlock* _touchBlock = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  backend::ClientApiService* _api = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  // Read in Init already, and not just on a tap, so the injection must come before Init.
  const core::IRegionDetection* _regionDetection = nullptr;
  session::Wallet* _wallet = nullptr;
};

/// The way to the wheel of fortune.
class ShopFreeItem_WOF : public TimedFreeCoinItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] records::FreeCoinType GetItemType() const override { return records::FreeCoinType::WOF; }

 private:
  [[nodiscard]] std::optional<DateTime> NextAvailableTime() const override;
  // The base's ClickedAction opens this page, so a timed kind needs no tap handler.
  [[nodiscard]] ui::OverlayPageType Page() const override { return ui::OverlayPageType::WheelOfFortune; }
};

/// The way to the daily card game.
class ShopFreeItem_DailyReward : public TimedFreeCoinItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] records::FreeCoinType GetItemType() const override { return records::FreeCoinType::DailyReward; }

 private:
  [[nodiscard]] std::optional<DateTime> NextAvailableTime() const override;
  [[nodiscard]] ui::OverlayPageType Page() const override { return ui::OverlayPageType::DailyReward; }
};

/// Coins for a gift code.
class ShopFreeItem_GiftCode : public FreeCoinItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] records::FreeCoinType GetItemType() const override { return records::FreeCoinType::GiftCode; }

 private:
  void Inject(ui::IDialogManager& dialogManager) { _dialogManager = &dialogManager; }
  // Opens the dialog without a success callback, so the card stays on show afterwards, unlike that
  // of ShopFreeItem_Referral.
  void ClickedAction() override { _dialogManager->ShowDialog(ui::DialogType::GetGiftCode); }

  Injection _injection{this, &ShopFreeItem_GiftCode::Inject};
  ui::IDialogManager* _dialogManager = nullptr;
};

/// Coins for naming the friend who invited the player, once.
class ShopFreeItem_Referral : public FreeCoinItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] records::FreeCoinType GetItemType() const override { return records::FreeCoinType::enterRefferal; }

 private:
  void Inject(ui::IDialogManager& dialogManager) { _dialogManager = &dialogManager; }
  // Opens the code dialog, and hides the card only when the dialog calls back with success.
  void ClickedAction() override;

  Injection _injection{this, &ShopFreeItem_Referral::Inject};
  ui::IDialogManager* _dialogManager = nullptr;
};

}  // namespace zelmora::shop
