#include "social/account/profile_restore_account_handler.h"

#include "core/signals/menu_signals.h"
#include "core/time/time_handler.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"
#include "social/account/recovery_dialogs.h"
#include "social/page/alert.h"

namespace zelmora::social {

using ui::DialogShow;
using ui::DialogType;

void ProfileRestoreAccountHandler::Init(records::UserDto& user, session::IAnalyticsManager& analytics,
                                        ui::IDialogManager& dialogManager, ui::ITouchBlock& touchBlock,
                                        backend::ClientApiService& api, AccountRecovery& recovery) {
  _userDto = &user;
  _analyticsManager = &analytics;
  _dialogManager = &dialogManager;
  _touchBlock = &touchBlock;
  _clientApiService = &api;
  _recovery = &recovery;
  _restoreAccountButton->OnButtonClicked.Subscribe(this, &ProfileRestoreAccountHandler::OnRestoreClicked);
  core::SignalManager::Get<core::OnAccountSyncedSignal>().AddListener(this,
                                                                      [this](records::RecoveryMethod) { OnShow(); });
}

void ProfileRestoreAccountHandler::OnRestoreClicked() {
  _analyticsManager->SendNormalEvent(u"Account_Recover_Clicked"_s);
  _dialogManager->ShowDialog(
      {.Type = DialogType::ConfirmExitAccount,
       .BeforeShowData = ConfirmExitAccountShowData{[this] { ShowChooseRecoveryMethodDialog(); }}});
}

void ProfileRestoreAccountHandler::ShowChooseRecoveryMethodDialog() {
  _dialogManager->ShowDialog({.Type = DialogType::ChooseRecoveryMethod,
                              .BeforeShowData = ChooseRecoveryMethodShowData{
                                  .OnRecoverWithEmailClicked = [this] { RecoverWith(&AddressKind::Email()); },
                                  .OnRecoverWithMobileClicked = [this] { RecoverWith(&AddressKind::Phone()); }}});
}

void ProfileRestoreAccountHandler::RecoverWith(const AddressKind* kind) {
  _kind = kind;
  _analyticsManager->AccountRecoverRequest(kind->Method);
  if (IsRunning(kind->RecoveryResendTime)) return Show2FADialog(kind->RequestedAddress.Get());
  _dialogManager->ShowDialog(
      {.Type = DialogType::GetUserInfo,
       .BeforeShowData = GetUserInfoShowData{
           .OnConfirmed = [this](const QString& address) { RequestLinkInfoForRecovery(address); }, .Kind = kind}});
}

void ProfileRestoreAccountHandler::Show2FADialog(const QString& address) {
  _dialogManager->ShowDialog(
      {.Type = DialogType::Get2Fa,
       .BeforeShowData =
           Get2FaShowData{.AuthInfo = address,
                          .OnConfirmed = [this, address](const QString& code) { VerifyForRecovery(address, code); },
                          .OnResendRequested = [this](const QString& to) { RequestLinkInfoForRecovery(to); },
                          .ResendTime = _kind->RecoveryResendTime.Get()}});
}

Task<> ProfileRestoreAccountHandler::RequestLinkInfoForRecovery(QString address) {
  if (address.isEmpty())
    co_return ShowAlert(*_dialogManager, localization::LocalizationKeys::Page_Profile::EmptyInfoError,
                        DialogShow::STACK);
  try {
    // A request that the player stopped waiting for may still bring a code, so the window opens either way.
    co_await _touchBlock->RunAsync(std::bind_front(&ProfileRestoreAccountHandler::SendCode, this, address));
    if (!IsDestroyed()) Show2FADialog(address);
  } catch (const std::exception&) {
    ShowAlert(*_dialogManager, ExceptionErrorKey, DialogShow::REPLACE_CURRENT);
    _analyticsManager->AccountRecoverNotConfirmed(_kind->Method);
  }
}

Task<> ProfileRestoreAccountHandler::SendCode(QString address, CancellationToken cancel) {
  co_await WithCancellation(_clientApiService->Auth().RequestRecoveryAsync(_kind->Method, address), cancel);
  _kind->RecoveryResendTime.Set(core::TimeHandler::UtcNow() + ResendWait);
  _kind->RequestedAddress.Set(address);
  _analyticsManager->AccountRecoverConfirmed(_kind->Method);
}

Task<> ProfileRestoreAccountHandler::VerifyForRecovery(QString address, QString code) {
  if (code.isEmpty())
    co_return ShowAlert(*_dialogManager, localization::LocalizationKeys::Page_Profile::EmptyCodeError,
                        DialogShow::STACK);
  try {
    const bool recovered = co_await _touchBlock->RunAsync([&](const CancellationToken& cancel) {
      return WithCancellation(_recovery->Recover(_kind->Method, address, code), cancel);
    });
    if (!recovered && !IsDestroyed()) ShowAlert(*_dialogManager, FailedOperationKey, DialogShow::STACK);
  } catch (const std::exception&) {
    ShowAlert(*_dialogManager, ExceptionErrorKey, DialogShow::REPLACE_CURRENT);
    _analyticsManager->AccountRecoverFailed(_kind->Method);
  }
}

}  // namespace zelmora::social
