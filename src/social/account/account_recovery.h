#pragma once

#include "backend/api/client_api_service.h"
#include "core/scenes/scene_manager.h"
#include "session/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::social {

/// Moves a linked account onto this device. It lives for the run: once the code has been sent the session may change
/// at any moment, and the game must then start afresh even if the player has stopped waiting and left the menu.
class AccountRecovery : public Owner {
 public:
  void Init(backend::ClientApiService& api, session::IAnalyticsManager& analytics, ui::IDialogManager& dialogManager,
            core::SceneManager& sceneManager);

  /// Signs in with the code, forgets everything stored and goes to the intro. A failure deletes nothing.
  Task<> Recover(records::RecoveryMethod method, QString address, QString code);

 private:
  void SyncAccountComplete();

  backend::ClientApiService* _api = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  core::SceneManager* _sceneManager = nullptr;
};

}  // namespace zelmora::social
