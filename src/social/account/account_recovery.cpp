/*
 * Recovers an account with a code, then wipes what the device holds and restarts the game at the
 * intro scene.
 */
#include "social/account/account_recovery.h"

#include "backend/login/user_info_handler.h"
#include "core/account/user_uuid.h"
#include "core/prefs/prefs.h"

namespace zelmora::social {

void AccountRecovery::Init(backend::ClientApiService& api, session::IAnalyticsManager& analytics,
                           ui::IDialogManager& dialogManager, core::SceneManager& sceneManager) {
  _api = &api;
  _analyticsManager = &analytics;
  _dialogManager = &dialogManager;
  _sceneManager = &sceneManager;
}

Task<> AccountRecovery::Recover(records::RecoveryMethod method, QString address, QString code) {
  // A failed verification throws here, so the wipe below is not reached.
  co_await _api->Auth().RecoveryVerifyAsync(address, method, code, core::UserUUID::UUID());
  SyncAccountComplete();
  _analyticsManager->AccountRecoverVerified(method);
}

void AccountRecovery::SyncAccountComplete() {
  // The stored preferences, user info and dialogs go before the scene is loaded, so that the intro
  // does not start with the former session's data.
  core::Prefs::DeleteAll();
  backend::UserInfoHandler::Instance().Clear();
  _dialogManager->ClearDialogs();
  _sceneManager->LoadSceneAsync(core::Scenes::Intro, true, false);
}

}  // namespace zelmora::social
