#include "app/intro/intro_scene_view_controller.h"

#include "core/config/version_checker.h"
#include "localization/game_localization.h"

namespace zelmora::app {
namespace {

using localization::GameLocalization;

constexpr QChar LeftToRightMark = u'\u200E';
constexpr QChar RightToLeftMark = u'\u200F';

/// The time of a fill to the full bar. A fill to less takes its share of that, wherever the bar stands.
constexpr auto FillingBarDuration = 1600ms;

namespace BarStage {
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
  ShowMessage(u"Scene/Intro/CheckGameVersion"_s);
  _versionText->SetText(u'v' + core::VersionChecker().CurrentStringClientVersion());
}

void IntroSceneViewController::CheckingGameVersionFinished() {
  FillTo(BarStage::VersionChecked);
  ShowMessage(u"Scene/Intro/CheckVersionFinished"_s);
}

void IntroSceneViewController::LoggingIn() {
  ShowMessage(u"Scene/Intro/Login"_s);
}

void IntroSceneViewController::LoggedIn() {
  FillTo(BarStage::LoggedIn);
  ShowMessage(u"Scene/Intro/LoginFinished"_s);
}

void IntroSceneViewController::LogInFailed() {
  ShowErrorMessage(GameLocalization::Translate(u"Scene/Intro/LoginFailed"_s));
}

void IntroSceneViewController::GettingInitData() {
  ShowMessage(u"Scene/Intro/GetInitData"_s);
}

void IntroSceneViewController::InitDataReceived() {
  FillTo(BarStage::InitDataReceived);
  ShowMessage(u"Scene/Intro/InitDataReceived"_s);
}

// A message of the other direction is marked with its own, so that its full stop stays at its end.
void IntroSceneViewController::GettingInitDataFailed(const QString& message) {
  const QString failed = GameLocalization::Translate(u"Scene/Intro/GetInitDataFailed"_s) + u'\n';
  const bool rightToLeft = ui::CustomText::IsRtlText(message);
  if (rightToLeft == GameLocalization::IsRtl()) return ShowErrorMessage(failed + message);
  const QChar direction = rightToLeft ? RightToLeftMark : LeftToRightMark;
  ShowErrorMessage(failed + direction + message + direction);
}

void IntroSceneViewController::StartOpeningMenuScene() {
  ShowMessage(u"Scene/Intro/OpenMenu"_s);
  FillTo(BarStage::OpeningMenu);
}

Task<> IntroSceneViewController::PlayIntroActions() {
  ShowMessage(u"Scene/Intro/Welcome"_s);
  FillTo(BarStage::Complete);
  return Delay(FillingBarDuration, Token());
}

void IntroSceneViewController::OnRetryConnectClicked() {
  LoggingIn();
  RequestRetry.Dispatch();
}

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
  _fillingBar->SetFillAmountByDuration(fraction, FillingBarDuration * fraction);
}

}  // namespace zelmora::app
