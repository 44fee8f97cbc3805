#pragma once

#include "realtime/calls/server_services.h"
#include "session/catalogues/picture_catalogues.h"
#include "session/store/init_data_store.h"
#include "shop/celebrations/unlock_pages.h"
#include "table/cards/cards_factory.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

struct UnlockablesPanelShowData {
  CelebrationRecords CelebrateDto;
  std::function<void()> AfterClaimedAllItemsCallBack;
  std::function<void(const CelebrationPrizes&)> AfterClaimedAnItemCallBack;
};

/// Shows the unlocked avatars, card packs and rooms page by page, and claims them all after the last.
class UnlockablesDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, claimButton)
  ZELMORA_REFERENCE(QQuickItem, itemsParent)
  ZELMORA_REFERENCE(QQmlComponent, itemTemplate)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, title)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, message)
  /// How many items are on show; the fewer, the larger they are drawn.
  ZELMORA_PROPERTY(int, itemCount, ItemCount, 0)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Unlockables; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void Init(realtime::ServerServices* calls, ui::IDialogManager& dialogManager, session::IAvatarContainer& avatars,
            table::ICardsFactory& cardsFactory, session::InitDataStore& initData);
  void ShowUnlockedItems();
  [[nodiscard]] QString SpriteOf(const records::CelebrateMeta& prize) const;
  /// The localization key of a card pack's or a room's name; empty for an avatar, or for what the catalogue or the
  /// room list does not know.
  [[nodiscard]] QString NameOf(const records::CelebrateMeta& prize) const;
  void OnClaimButton();
  void PassShownItems();
  Task<> ClaimGroups();

  Injection _injection{this, &UnlockablesDialog::Init};
  realtime::ServerServices* _serverServices = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  const session::IAvatarContainer* _avatarContainer = nullptr;
  const table::ICardsFactory* _cardsFactory = nullptr;
  const session::InitDataStore* _initData = nullptr;
  UnlockablesPanelShowData _data;
  /// The first is on show.
  std::vector<UnlockItemsByType> _unlockItemsByTypes;
  /// Those not claimed yet, each once.
  std::vector<std::int64_t> _prizeIdGroups;
  Task<> _claim;
};

}  // namespace zelmora::shop
