#include "social/account/sync_section_logic.h"

#include <algorithm>

#include "backend/http/api_exception.h"
#include "core/prefs/prefs.h"
#include "core/signals/menu_signals.h"
#include "core/time/time_handler.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"
#include "social/page/alert.h"

namespace zelmora::social {

namespace {

template <class Answer>
Task<TimeSpan> ResendLimitOf(Task<std::optional<Answer>> request) {
  constexpr auto LongestLimit = std::chrono::floor<std::chrono::milliseconds>(TimeSpan::max());
  const auto answer = co_await request;
  if (!answer) throw backend::ApiException::NoResponse();
  co_return std::clamp(std::chrono::milliseconds(answer->resendLimitExpiresInMS), 0ms, LongestLimit);
}

}  // namespace

using localization::GameLocalization;
using ui::DialogShow;

SyncSection_Logic::SyncSection_Logic(const AddressKind& kind, SyncSection_View& view) : _kind(kind), _view(view) {
  _kind.LinkEntry.ApplyTo(_view.InputField());
  _view.CodeRequested.Subscribe(this, &SyncSection_Logic::RequestLinkAccount);
  // The verification is not under the blocker, and a second tap would send a code that the first has spent.
  _view.CodeEntered.Subscribe(this, [this](const QString& code) {
    if (_verification.IsDone()) _verification = VerifyAuthCode(code);
  });
}

void SyncSection_Logic::Init(session::IAnalyticsManager& analytics, records::UserDto& user, ui::ITouchBlock& touchBlock,
                             ui::IDialogManager& dialogManager, backend::ClientApiService& api) {
  _analyticsManager = &analytics;
  _userDto = &user;
  _touchBlock = &touchBlock;
  _dialogManager = &dialogManager;
  _clientApiService = &api;
}

core::TextPref SyncSection_Logic::RequestedLinkedAddress() const {
  return core::Prefs::LinkAddress(_kind.Method);
}

void SyncSection_Logic::InitialCheck() {
  const CancellationToken countdown = _countdown.Renew(Token());
  const QString& linkedAddress = _userDto->*_kind.Address;
  _view.SetLinked(!linkedAddress.isEmpty());
  _view.SetAwaitingCode(IsRunning(_kind.LinkResendTime));
  if (_view.AwaitingCode()) {
    _view.Prompt(
        GameLocalization::Translate(localization::LocalizationKeys::Insert_Received_Code,
                                    RequestedLinkedAddress().Get()),
        GameLocalization::Translate(localization::LocalizationKeys::Page_Profile_AccountTab::EnterConfirmationCode));
    WaitForConfirmation(countdown);
  } else if (_view.Linked()) {
    _view.Prompt(GameLocalization::Translate(_kind.LinkedKey), linkedAddress);
    // A linked address is shown, not typed: the code's input gives up the caret that it had.
    _view.InputField().DeactivateInputField();
  } else {
    _view.Prompt(GameLocalization::Translate(_kind.NotLinkedKey), GameLocalization::Translate(_kind.PlaceHolderKey));
  }
}

Task<> SyncSection_Logic::WaitForConfirmation(CancellationToken cancel) {
  do {
    _view.ShowTimeLeft(SecondsUntil(_kind.LinkResendTime.Get()));
    co_await Delay(1s, cancel);
  } while (IsRunning(_kind.LinkResendTime));
  InitialCheck();
}

Task<> SyncSection_Logic::RequestLinkAccount(QString address) {
  if (address.isEmpty())
    co_return ShowAlert(*_dialogManager, localization::LocalizationKeys::Page_Profile::EmptyInfoError,
                        DialogShow::STACK);
  _analyticsManager->AccountLinkRequest(_kind.Method);
  RequestedLinkedAddress().Set(address);
  try {
    if (co_await _touchBlock->RunAsync(std::bind_front(&SyncSection_Logic::SendCode, this, address))) InitialCheck();
  } catch (const std::exception&) {
    ShowAlert(*_dialogManager, ExceptionErrorKey, DialogShow::REPLACE_CURRENT);
    _analyticsManager->AccountLinkNotConfirmed(_kind.Method);
  }
}

Task<> SyncSection_Logic::SendCode(QString address, CancellationToken cancel) {
  auto& accounts = _clientApiService->Auth();
  const auto request = IsEmail() ? ResendLimitOf(accounts.LinkEmailAsync(address))
                                 : ResendLimitOf(accounts.LinkPhoneNumberAsync(address));
  const TimeSpan resendLimit = co_await WithCancellation(request, cancel);
  _kind.LinkResendTime.Set(core::TimeHandler::UtcNow() + resendLimit);
  _kind.RequestedAddress.Set(address);
  _analyticsManager->AccountLinkConfirmed(_kind.Method);
}

Task<> SyncSection_Logic::VerifyAuthCode(QString code) {
  if (code.isEmpty())
    co_return ShowAlert(*_dialogManager, localization::LocalizationKeys::Page_Profile::EmptyCodeError,
                        DialogShow::STACK);
  const QString address = RequestedLinkedAddress().Get();
  auto& accounts = _clientApiService->Auth();
  try {
    const auto verification = IsEmail() ? accounts.VerifyEmailAsync(code) : accounts.VerifyPhoneNumberAsync(code);
    std::optional<records::ChangeEmailOrPhoneResult> change;
    if (co_await verification) {
      change = co_await _touchBlock->RunAsync(std::bind_front(&SyncSection_Logic::ChangeAddress, this, address));
    }
    if (change && change->IsSuccess) {
      OnLinkingConfirmed(address);
    } else {
      ShowAlert(*_dialogManager, change ? RefusalKey(change->Message) : FailedOperationKey, DialogShow::STACK);
    }
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception&) {
    ShowAlert(*_dialogManager, ExceptionErrorKey, DialogShow::REPLACE_CURRENT);
    _analyticsManager->AccountLinkFailed(_kind.Method);
  }
  InitialCheck();
}

Task<std::optional<records::ChangeEmailOrPhoneResult>> SyncSection_Logic::ChangeAddress(QString address,
                                                                                        CancellationToken cancel) {
  return WithCancellation(
      IsEmail() ? _clientApiService->EditEmailAsync(address) : _clientApiService->EditPhoneAsync(address), cancel);
}

void SyncSection_Logic::OnLinkingConfirmed(const QString& address) {
  _userDto->*_kind.Address = address;
  _kind.LinkResendTime.Delete();
  ShowAlert(*_dialogManager, localization::LocalizationKeys::Page_Profile::SuccessfulOperation,
            DialogShow::REPLACE_CURRENT);
  _analyticsManager->AccountLinkVerified(_kind.Method);
  core::SignalManager::Get<core::OnAccountSyncedSignal>().Dispatch(_kind.Method);
}

}  // namespace zelmora::social
