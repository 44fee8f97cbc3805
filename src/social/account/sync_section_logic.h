#pragma once

#include "backend/api/client_api_service.h"
#include "session/analytics/analytics_manager.h"
#include "social/account/address_kind.h"
#include "social/account/sync_section_view.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::social {

/// Links one kind of address to the account: it has a code sent there, has the code verified, and tells the backend.
/// Its state follows from the stored resend deadline and the user record, so it survives a restart.
class SyncSection_Logic : public Owner {
 public:
  /// The view must last as long as the logic.
  SyncSection_Logic(const AddressKind& kind, SyncSection_View& view);

  void Init(session::IAnalyticsManager& analytics, records::UserDto& user, ui::ITouchBlock& touchBlock,
            ui::IDialogManager& dialogManager, backend::ClientApiService& api);

  /// Shows the current state with an empty input, and keeps the countdown running while a code is awaited.
  void InitialCheck();

 private:
  [[nodiscard]] bool IsEmail() const { return _kind.Method == records::RecoveryMethod::Email; }
  [[nodiscard]] core::TextPref RequestedLinkedAddress() const;

  Task<> RequestLinkAccount(QString address);
  Task<> SendCode(QString address, CancellationToken cancel);
  Task<> VerifyAuthCode(QString code);
  /// None when the blocker was cancelled.
  Task<std::optional<records::ChangeEmailOrPhoneResult>> ChangeAddress(QString address, CancellationToken cancel);
  void OnLinkingConfirmed(const QString& address);
  Task<> WaitForConfirmation(CancellationToken cancel);

  const AddressKind& _kind;
  SyncSection_View& _view;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  records::UserDto* _userDto = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  backend::ClientApiService* _clientApiService = nullptr;
  CancellationSource _countdown;
  Task<> _verification;
};

}  // namespace zelmora::social
