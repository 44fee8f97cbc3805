/*
 * Declares the dialog that works through a list of celebration records, and the data it is opened
 * with. The opener passes its records and two callbacks; the dialog shortens its own copy of the
 * list as claims succeed and reports each step back.
 */
#pragma once

#include "realtime/calls/server_services.h"
#include "session/catalogues/picture_catalogues.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "shop/celebrations/celebration_records.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::shop {

struct CelebrationPanelShowData {
  // Shown from front to back. No entry may be null, since the dialog dereferences the front one
  // unchecked.
  CelebrationRecords CelebrateDto;
  // Called after Close, once the last record is claimed. It may be left empty.
  std::function<void()> AfterClaimedAllItemsCallBack;
  // Called for each claimed record, the last one included, before the dialog moves on. It may be
  // left empty.
  std::function<void(const CelebrationRecord&)> AfterClaimedAnItemCallBack;
};

/// Celebrates a new level, a new league or the end of an event, one record at a time, and claims its prizes.
class CelebrationDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, header)
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, artWork)
  ZELMORA_REFERENCE(QQuickItem, rewardsParent)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, claimButton)
  ZELMORA_REFERENCE(QQuickItem, specialEffectParent)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Celebration; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void Init(ui::IDialogManager& dialogManager, realtime::ServerServices* calls,
            session::ILeaguesIconContainer& leagueIcons, session::InitDataStore& initData, session::Wallet& wallet,
            ui::ISplashManager& splashManager);
  void Celebrate();
  void SetSpecialEffect(records::CelebrationReasonType reason);
  [[nodiscard]] QString LeagueIcon(const std::optional<records::LevelDTO>& league) const;
  void OnClaimButton();
  // Takes the pointer by value, so the coroutine keeps the record alive after it has been erased
  // from the list.
  Task<> Claim(CelebrationRecord record);
  void AddPrize(records::CelebrationPrizeType type, int amount);

  Injection _injection{this, &CelebrationDialog::Init};
  ui::IDialogManager* _dialogManager = nullptr;
  realtime::ServerServices* _serverServices = nullptr;
  const session::ILeaguesIconContainer* _leaguesIconContainer = nullptr;
  session::InitDataStore* _initData = nullptr;
  session::Wallet* _wallet = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  CelebrationPanelShowData _data;
  // The latest claim, kept so that OnClaimButton can tell whether it is still running.
  Task<> _claim;
};

}  // namespace zelmora::shop
