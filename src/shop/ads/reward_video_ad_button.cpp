/*
 * Lets the player watch a video for coins and shows how many videos are left today, or a countdown
 * to the next. A press leads to the ad controller, at first by way of an explanation; a completed
 * video is claimed from the server before any coins are added. New stats from a claim or from the
 * end of a countdown go through UpdateStat, which stores them and redraws the button.
 */
#include "shop/ads/reward_video_ad_button.h"

#include "backend/api/client_api_service.h"
#include "backend/http/api_exception.h"
#include "core/log/logger.h"
#include "core/prefs/prefs.h"
#include "core/time/time_handler.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::shop {
namespace {

using localization::GameLocalization;

/// The player is not told when a call about videos fails.
template <class Answer>
Task<Answer> NoneOnFailure(Task<Answer> call) {
  try {
    // Only ApiException is turned into an empty answer; other exceptions pass on to the caller.
    co_return co_await call;
  } catch (const backend::ApiException& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
    co_return std::nullopt;
  }
}

}  // namespace

void RewardVideoAdButton::InjectDependencies(IAdController& adController, backend::ClientApiService& api,
                                             session::InitDataStore& initData, ui::ISplashManager& splashManager,
                                             ui::IDialogManager& dialogManager, session::Wallet& wallet) {
  _adController = &adController;
  _api = &api;
  _initData = &initData;
  _splashManager = &splashManager;
  _dialogManager = &dialogManager;
  _wallet = &wallet;
}

void RewardVideoAdButton::Awake() {
  CustomButton::Awake();
  OnButtonClicked.Subscribe(this, &RewardVideoAdButton::OnPressed);
  // Reads the signed-in user, so the dependencies must be injected and a user loaded by now.
  HandleUIBaseOnStat();
}

records::DailyAdsDto RewardVideoAdButton::AdData() const {
  return _initData->User()->DailyAdsStat.value_or(records::DailyAdsDto());
}

void RewardVideoAdButton::HandleUIBaseOnStat() {
  // Renewed ahead of the early return, so that an inactive button replaces the countdown's token
  // as well.
  const CancellationToken countdown = _countdown.Renew(Token());
  const records::DailyAdsDto ads = AdData();
  SetActive(ads.IsActive);
  if (!ads.IsActive) return;

  _countBadge->Setup(ads.AvailableAdsCount);
  SetInteractable(ads.AvailableAdsCount > 0);
  _caption->SetTextByKey(localization::LocalizationKeys::Page_RewardAd::Info);
  if (ads.AvailableAdsCount < 1) StartTimer(ads.NextAvailableAdsDate, countdown);
}

// The arguments are taken by value because the coroutine runs on after its caller has returned.
Task<> RewardVideoAdButton::StartTimer(DateTime target, CancellationToken cancel) {
  // A target at least one second past ends here without a request. Otherwise an answer with no
  // videos and an old date would lead through UpdateStat straight back to another request.
  if (target + 1s <= core::TimeHandler::UtcNow()) co_return;
  // Starting at the maximum makes the body run at least once. With 2.5 s left it runs at 2.5, 1.5,
  // 0.5 and -0.5 s, and the server is asked about 1.5 s after the target.
  for (TimeSpan remaining = TimeSpan::max(); remaining > 0s;) {
    remaining = target - core::TimeHandler::UtcNow();
    _caption->SetText(localization::ToFormattedString(remaining, true));
    co_await Delay(1s, cancel);
  }
  if (const auto stat = co_await WithCancellation(NoneOnFailure(_api->GetDailyAdStat()), cancel)) UpdateStat(*stat);
}

void RewardVideoAdButton::UpdateStat(const records::DailyAdsDto& stat) {
  // Stored first, because HandleUIBaseOnStat reads the stats back from the store.
  _initData->UpdateDailyAdsStat(stat);
  HandleUIBaseOnStat();
}

void RewardVideoAdButton::OnPressed() {
  if (core::Prefs::IsClickedOnVideoBefore.Get()) return ShowAds();
  // Set before the message opens, so later presses go straight to the video.
  core::Prefs::IsClickedOnVideoBefore.Set(true);
  ShowDescriptionMessage();
}

void RewardVideoAdButton::ShowDescriptionMessage() {
  _dialogManager->ShowDialog(
      {.DialogShow = ui::DialogShow::STACK,
       .BeforeShowData = ui::MessageBoxShowData{
           .Title = GameLocalization::Translate(localization::LocalizationKeys::Page_RewardAd::Title),
           .Message = GameLocalization::Translate(localization::LocalizationKeys::Page_RewardAd::Description,
                                                  localization::GroupedNumber(AdData().RewardValue)),
           .OnCloseButtonClicked = [button = Ref(this)] {
             if (button) button->ShowAds();
           }}});
}

void RewardVideoAdButton::ShowAds() {
  const Ref button(this);
  _adController->ShowRewardVideo(
      [button] {
        if (button) button->VideoWatchCompletely();
      },
      [button](const QString& /*reason*/) {
        if (button) button->ShowFailed();
      });
}

void RewardVideoAdButton::ShowFailed() {
  _dialogManager->ShowDialog(ui::MessageBoxRequest(
      GameLocalization::Translate(localization::LocalizationKeys::Page_RewardAd_Error::NoVideoAvailable),
      ui::DialogShow::STACK));
}

Task<> RewardVideoAdButton::VideoWatchCompletely() {
  // The server confirms the reward first; after a failed or refused claim the balance and the
  // button stay as they are.
  const auto claim = co_await NoneOnFailure(_api->ClaimVideoReward());
  if (!claim || !claim->IsSuccess) co_return;

  // A claim without new stats falls back on the stored ones, which then supply the reward too.
  const records::DailyAdsDto stat = claim->NewDailyAds.value_or(AdData());
  // The reason makes this a reported change: with 500 coins and a reward of 50, analytics receives
  // 500 and 550.
  _wallet->AddCurrencyValue(session::CurrencyType::Coin, stat.RewardValue, u"Video"_s);
  _splashManager->StartSplash(ui::SplashTypes::Coin, stat.RewardValue, ui::NoCap, Token());
  UpdateStat(stat);
}

}  // namespace zelmora::shop
