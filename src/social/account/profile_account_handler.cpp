#include "social/account/profile_account_handler.h"

namespace zelmora::social {

void ProfileAccountHandler::Init(Scope& scope, core::IRegionDetection& regionDetection) {
  _regionDetection = &regionDetection;
  _logicEmail = std::make_unique<SyncSection_Logic>(AddressKind::Email(), *_emailSyncSection);
  _logicPhone = std::make_unique<SyncSection_Logic>(AddressKind::Phone(), *_phoneSyncSection);
  scope.Inject(*_logicEmail, &SyncSection_Logic::Init);
  scope.Inject(*_logicPhone, &SyncSection_Logic::Init);
}

void ProfileAccountHandler::OnShow() {
  _profileRestoreAccountHandler->OnShow();
  _logicEmail->InitialCheck();
  _logicPhone->InitialCheck();
  _phoneSyncSection->SetActive(!_regionDetection->IsInParadise());
  Q_EMIT shown();
}

// Their flows use the views and the scene's services, so they are dropped with those.
void ProfileAccountHandler::OnDestroy() {
  _logicEmail.reset();
  _logicPhone.reset();
}

}  // namespace zelmora::social
