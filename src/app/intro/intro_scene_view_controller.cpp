/*
 * Shows how far the start-up has come. The steps called through `IIntroSceneView` set the state
 * text, and some also move the bar on to a fixed stage. A message and an error exclude each other:
 * a message clears the error and hides the retry button, while an error clears the message, shows
 * the button and leaves the bar alone.
 */
#include "app/intro/intro_scene_view_controller.h"

#include "core/config/version_checker.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"

namespace zelmora::app {
namespace {

using localization::GameLocalization;

constexpr QChar LeftToRightMark = u'\u200E';
constexpr QChar RightToLeftMark = u'\u200F';

/// The time of a fill to the full bar. A fill to less takes its share of that, wherever the bar stands.
constexpr auto FillingBarDuration = 1600ms;

namespace BarStage {
// The stages rise from step to step, so a start-up that goes through them in this order does not
// move the bar back.
constexpr double Initial = 0.15;
constexpr double VersionChecked = 0.3;
constexpr double LoggedIn = 0.5;
constexpr double InitDataReceived = 0.75;
constexpr double OpeningMenu = 0.85;
constexpr double Complete = 1;
}  // namespace BarStage

}  // namespace

void IntroSceneViewController::Awake() {
  _retryButton->OnButtonClicked.Subscribe(this, &IntroSceneViewController::OnRetryConnectClicked);
}

void IntroSceneViewController::Init() {
  FillTo(BarStage::Initial);
  _retryButton->SetActive(false);
}

void IntroSceneViewController::CheckingGameVersion() {
  ShowMessage(localization::LocalizationKeys::Scene_Intro::CheckGameVersion);
  _versionText->SetText(u'v' + core::VersionChecker().CurrentStringClientVersion());
}

void IntroSceneViewController::CheckingGameVersionFinished() {
  FillTo(BarStage::VersionChecked);
  ShowMessage(localization::LocalizationKeys::Scene_Intro::CheckVersionFinished);
}

void IntroSceneViewController::LoggingIn() {
  ShowMessage(localization::LocalizationKeys::Scene_Intro::Login);
}

void IntroSceneViewController::LoggedIn() {
  FillTo(BarStage::LoggedIn);
  ShowMessage(localization::LocalizationKeys::Scene_Intro::LoginFinished);
}

void IntroSceneViewController::LogInFailed() {
  ShowErrorMessage(GameLocalization::Translate(localization::LocalizationKeys::Scene_Intro::LoginFailed));
}

void IntroSceneViewController::GettingInitData() {
  ShowMessage(localization::LocalizationKeys::Scene_Intro::GetInitData);
}

void IntroSceneViewController::InitDataReceived() {
  FillTo(BarStage::InitDataReceived);
  ShowMessage(localization::LocalizationKeys::Scene_Intro::InitDataReceived);
}

// A message of the other direction is marked with its own, so that its full stop stays at its end.
void IntroSceneViewController::GettingInitDataFailed(const QString& message) {
  const QString failed =
      GameLocalization::Translate(localization::LocalizationKeys::Scene_Intro::GetInitDataFailed) + u'\n';
  const bool rightToLeft = ui::CustomText::IsRtlText(message);
  // A message in the language's own direction needs no marks. An English one in a right-to-left
  // language gets U+200E at both ends.
  if (rightToLeft == GameLocalization::IsRtl()) return ShowErrorMessage(failed + message);
  const QChar direction = rightToLeft ? RightToLeftMark : LeftToRightMark;
  ShowErrorMessage(failed + direction + message + direction);
}

void IntroSceneViewController::StartOpeningMenuScene() {
  ShowMessage(localization::LocalizationKeys::Scene_Intro::OpenMenu);
  FillTo(BarStage::OpeningMenu);
}

Task<> IntroSceneViewController::PlayIntroActions() {
  ShowMessage(localization::LocalizationKeys::Scene_Intro::Welcome);
  FillTo(BarStage::Complete);
  // A fill to 1 takes the full 1600 ms, so a caller that awaits this task lets the bar reach its
  // end.
  return Delay(FillingBarDuration, Token());
}

void IntroSceneViewController::OnRetryConnectClicked() {
  // Comes before the dispatch: it hides the button, so the same failure cannot be retried twice,
  // and a listener that fails at once can still put its error on the screen.
  LoggingIn();
  RequestRetry.Dispatch();
}

// Takes a key and translates it, whereas `ShowErrorMessage` takes finished text, because part of
// an error may come from the caller.
void IntroSceneViewController::ShowMessage(const QString& key) {
  _retryButton->SetActive(false);
  _stateText->SetText(GameLocalization::Translate(key));
  _errorText->SetText(QString());
}

void IntroSceneViewController::ShowErrorMessage(const QString& error) {
  _stateText->SetText(QString());
  _errorText->SetText(error);
  _retryButton->SetActive(true);
}

void IntroSceneViewController::FillTo(double fraction) {
  // The time depends on the target alone: a fill to 0.5 takes 800 ms, whether the bar stands at
  // 0.3 or at 0.
  _fillingBar->SetFillAmountByDuration(fraction, FillingBarDuration * fraction);
}

}  // namespace zelmora::app
