#pragma once

#include "app/startup/init_data_loader.h"
#include "app/startup/intro_scene_view.h"
#include "app/startup/session_keeper.h"
#include "core/behaviour/common_behaviour.h"
#include "core/scenes/scene_manager.h"
#include "session/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::app {

/// Takes the client from a cold start to the main menu. The first part settles the language and checks for a notice
/// that blocks this version; the second signs in and loads everything, and is what a retry repeats.
class IntroSceneManager : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Init(IIntroSceneView& view, realtime::INetworkStartup& network, core::SceneManager& scenes,
            ui::IDialogManager& dialogs, SessionKeeper& session, core::IMultiBuildConfig& build,
            session::IAnalyticsManager& analytics, core::IRegionDetection& region, InitDataLoader& initData,
            session::InitDataStore& store);

 private:
  void Start() override;

  Task<> Initialize();
  void HandleLanguage() const;
  /// True when a notice is shown, and the start-up waits for it to be closed.
  Task<bool> HandleEmergencyNotice();
  Task<std::vector<records::NoticeDto>> GetEmergencyNotices();

  Task<> LoginAndGoToMenu(bool isForceLogin);
  Task<bool> UpdateServerTime();
  Task<bool> LogIn(bool isForce);
  Task<> Connect();
  Task<> HandleFcmToken();
  Task<> GetInitData();
  Task<> OpenMenu();

  Injection _injection{this, &IntroSceneManager::Init};
  IIntroSceneView* _view = nullptr;
  realtime::INetworkStartup* _network = nullptr;
  backend::ClientApiService* _api = nullptr;
  realtime::ServerServices* _calls = nullptr;
  core::SceneManager* _scenes = nullptr;
  ui::IDialogManager* _dialogs = nullptr;
  SessionKeeper* _session = nullptr;
  core::IMultiBuildConfig* _build = nullptr;
  session::IAnalyticsManager* _analytics = nullptr;
  core::IRegionDetection* _region = nullptr;
  InitDataLoader* _initData = nullptr;
  session::InitDataStore* _store = nullptr;
  bool _isLoginFlowRunning = false;
};

}  // namespace zelmora::app
