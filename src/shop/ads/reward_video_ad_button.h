#pragma once

#include "backend/api/client_api_service.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "shop/ads/ad_controller.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/lobby/numeric_exclamation_mark.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// Shows a video for coins while the day's allowance lasts, and then counts down to the next. It hides itself from a
/// player who has no such offer. Its template is `VideoShortcut`.
class RewardVideoAdButton : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, caption)
  ZELMORA_REFERENCE(zelmora::ui::NumericExclamationMark, countBadge)

 private:
  void InjectDependencies(IAdController& adController, backend::ClientApiService& api, session::InitDataStore& initData,
                          ui::ISplashManager& splashManager, ui::IDialogManager& dialogManager,
                          session::Wallet& wallet);
  void Awake() override;

  [[nodiscard]] records::DailyAdsDto AdData() const;
  void HandleUIBaseOnStat();
  Task<> StartTimer(DateTime target, CancellationToken cancel);
  void UpdateStat(const records::DailyAdsDto& stat);

  void OnPressed();
  void ShowDescriptionMessage();
  void ShowAds();
  void ShowFailed();
  Task<> VideoWatchCompletely();

  Injection _injection{this, &RewardVideoAdButton::InjectDependencies};
  IAdController* _adController = nullptr;
  backend::ClientApiService* _api = nullptr;
  session::InitDataStore* _initData = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  session::Wallet* _wallet = nullptr;
  CancellationSource _countdown;
};

}  // namespace zelmora::shop
