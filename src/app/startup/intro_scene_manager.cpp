#include "app/startup/intro_scene_manager.h"

#include <QScopedValueRollback>

#include "backend/http/api_exception.h"
#include "core/audio/audio.h"
#include "core/config/version_checker.h"
#include "core/log/logger.h"
#include "core/prefs/prefs.h"
#include "core/time/time_handler.h"
#include "localization/game_localization.h"
#include "platform/async/frame_loop.h"
#include "platform/device/device.h"
#include "session/analytics/session_recording_handler.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::app {
namespace {

namespace Prefs = core::Prefs;
using localization::GameLocalization;

constexpr int TargetFramesPerSecond = 120;
// The start-up's own failure texts, which the shared key table does not list.
constexpr auto IncompleteAnswerKey = "Scene/Intro/IncompleteAnswer"_L1;
constexpr auto StartFailedKey = "Scene/Intro/StartFailed"_L1;
constexpr auto HttpStatusKey = "ServerError/HttpStatus"_L1;

bool IsUpdateNotice(const records::NoticeDto& notice) {
  const auto offersUpdate = [](const records::Button& button) {
    using enum records::ButtonBehaviour;
    return button.behaviour == ForceUpdate || button.behaviour == MinorUpdate;
  };
  return notice.notice_type == records::NoticeDto::PopupType && std::ranges::any_of(notice.buttonsCasted, offersUpdate);
}

void InitAudio() {
  core::Audio::ApplyStoredMute();
  const auto* audio = AudioManager::CurrentOrNull();
  if (audio && !audio->MusicMuted()) core::Audio::Play(core::AudioLibraryMusic::MainMneu_Music);
}

}  // namespace

void IntroSceneManager::Init(IIntroSceneView& view, realtime::INetworkStartup& network, core::SceneManager& scenes,
                             ui::IDialogManager& dialogs, SessionKeeper& session, core::IMultiBuildConfig& build,
                             session::IAnalyticsManager& analytics, core::IRegionDetection& region,
                             InitDataLoader& initData, session::InitDataStore& store) {
  _view = &view;
  _network = &network;
  _scenes = &scenes;
  _dialogs = &dialogs;
  _session = &session;
  _build = &build;
  _analytics = &analytics;
  _region = &region;
  _initData = &initData;
  _store = &store;
}

void IntroSceneManager::Start() {
  _view->RequestRetry.Subscribe(this, [this] { LoginAndGoToMenu(true); });
  Initialize();
}

Task<> IntroSceneManager::Initialize() {
  _view->Init();
  _analytics->SendNormalEvent(u"StartIntro"_s);
  FrameLoop::Current().SetTargetFrameRate(TargetFramesPerSecond);
  Device::Current().Display().SetTargetFrameRate(TargetFramesPerSecond);
  Device::Current().Display().SetKeepAwake(true);
  if (const auto region = co_await _region->CheckRegion()) _region->SaveRegion(*region);
  HandleLanguage();
  _api = &_session->InitNetwork();
  if (!co_await HandleEmergencyNotice()) co_await LoginAndGoToMenu(false);
}

void IntroSceneManager::HandleLanguage() const {
  QString language = Prefs::Language.Get();
  const core::PlatformConfig* market = _build->GetCurrentConfig();
  if (language.isEmpty() && market && !_region->IsInParadise()) language = market->DefaultLanguage;
  if (language.isEmpty()) language = u"English"_s;
  Prefs::Language.Set(GameLocalization::NormalizeLanguageForStorage(language));
  GameLocalization::SetLanguageFromSavedValue(Prefs::Language.Get());
}

Task<bool> IntroSceneManager::HandleEmergencyNotice() {
  _view->CheckingGameVersion();
  const auto notices = co_await GetEmergencyNotices();
  const auto notice = std::ranges::find_if(notices, IsUpdateNotice);
  if (notice == notices.end()) co_return false;

  const bool persian = GameLocalization::IsRtl();
  const ui::MessageBoxShowData box{.Title = persian ? notice->title_persian : notice->title_english,
                                   .Message = persian ? notice->message_persian : notice->message_english,
                                   .ButtonsData = notice->buttonsCasted,
                                   .OnCloseButtonClicked = [self = Ref(this)] {
                                     if (self) self->LoginAndGoToMenu(true);
                                   }};
  co_await _dialogs->ShowDialog(
      {.Type = ui::DialogType::MessageBox, .DialogShow = ui::DialogShow::STACK, .BeforeShowData = box});
  _view->CheckingGameVersionFinished();
  co_return true;
}

// A check that fails stops nobody: if the server is really down, the login says so.
Task<std::vector<records::NoticeDto>> IntroSceneManager::GetEmergencyNotices() {
  const records::EmergencyParams client{core::VersionChecker().CurrentClientVersion(), _build->GetPlatform()};
  try {
    auto answer = co_await _api->GetEmergencyAsync(client);
    if (answer.ForceUpdates) co_return std::move(*answer.ForceUpdates);
  } catch (const std::runtime_error&) {
  }
  co_return {};
}

Task<> IntroSceneManager::LoginAndGoToMenu(bool isForceLogin) {
  if (_isLoginFlowRunning) co_return;
  const QScopedValueRollback running(_isLoginFlowRunning, true);
  InitAudio();
  if (!co_await UpdateServerTime() || !co_await LogIn(isForceLogin)) co_return _view->LogInFailed();
  _view->LoggedIn();
  try {
    co_await Connect();
    co_await GetInitData();
    co_await OpenMenu();
  } catch (const OperationCanceled&) {
    throw;
  } catch (const backend::ApiException& failure) {
    // A refusal's status is told in the player's words; the broker's own sentence is for the log.
    core::Logger::LogError(Format(u"The start-up data could not be fetched: {0}", failure.what()));
    _view->GettingInitDataFailed(failure.HttpStatus ? GameLocalization::Translate(HttpStatusKey, *failure.HttpStatus)
                                                    : failure.Message());
  } catch (const IncompleteInitData& failure) {
    // Our own words about an answer that could not be used are for the log; the player reads them in the screen's.
    core::Logger::LogError(Format(u"The start-up data could not be used: {0}", failure.what()));
    _view->GettingInitDataFailed(GameLocalization::Translate(IncompleteAnswerKey));
  } catch (const std::exception& failure) {
    core::Logger::LogError(Format(u"The start-up failed: {0}", failure.what()));
    _view->GettingInitDataFailed(GameLocalization::Translate(StartFailedKey));
  }
}

Task<bool> IntroSceneManager::UpdateServerTime() {
  try {
    co_await core::TimeHandler::Current().UpdateServerTime();
    co_return true;
  } catch (const std::exception& failure) {
    core::Logger::LogError(Format(u"Server time update failed before login: {0}", failure.what()));
    co_return false;
  }
}

Task<bool> IntroSceneManager::LogIn(bool isForce) {
  _view->LoggingIn();
  try {
    co_return co_await _session->SignIn(isForce);
  } catch (const std::exception& failure) {
    core::Logger::LogError(Format(u"Log in failed: {0}", failure.what()));
    co_return false;
  }
}

Task<> IntroSceneManager::Connect() {
  co_await _network->InitEventSocket();
  _network->InitMatchmaking();
  _calls = &_network->InitServerServices();
  co_await HandleFcmToken();
}

// A token that the server did not take is offered again at the next start.
Task<> IntroSceneManager::HandleFcmToken() {
  const QString token = Prefs::FCMToken.Get();
  if (Prefs::IsFCMTokenSentToServer.Get() || token.isEmpty()) co_return;
  try {
    const auto answer = co_await _calls->UpdateFCMTokenService(token);
    if (answer.Data && answer.Data->Updated) {
      Prefs::IsFCMTokenSentToServer.Set(token == Prefs::FCMToken.Get());
    } else {
      core::Logger::LogError(Format(u"FCM process failed HasError: {0} - Error: {1}", answer.HasError(), answer.Error));
    }
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    // Push messages are a convenience: the player still reaches the menu.
    core::Logger::LogError(Format(u"FCM process failed: {0}", failure.what()));
  }
}

Task<> IntroSceneManager::GetInitData() {
  auto request = _initData->PrepareRequest(*_api);
  _view->GettingInitData();
  co_await _initData->Load(std::move(request), _api, _calls);
  _view->InitDataReceived();
  _store->InjectCurrencies();
  if (const auto user = _store->User(); user->isNewUser) {
    session::SessionRecordingHandler::StartRecordingNewUsers(user->user_id);
  }
  _analytics->SetCampaignStatus();
}

Task<> IntroSceneManager::OpenMenu() {
  _view->StartOpeningMenuScene();
  _scenes->SetMainMenuDataToEmpty();
  co_await GameLocalization::InitializeAsync(_api->Broker().UserId(), true);
  co_await _scenes->LoadSceneAsync(core::Scenes::MainMenu, false, false);
  co_await _view->PlayIntroActions();
  _scenes->AllowSceneActivation(true, false);
}

}  // namespace zelmora::app
