#pragma once

#include <QQuickItem>

#include "social/account/account_recovery.h"
#include "social/account/address_kind.h"
#include "ui/blocker/touch_block.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// The section that offers recovery while nothing is linked. It leads through the warning, the choice of the kind, the
/// address and the code; each window replaces the one before.
class ProfileRestoreAccountHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, restoreAccountButton)

 public:
  static constexpr std::chrono::seconds ResendWait{30};

  void OnShow() { SetActive(_userDto->email.isEmpty() && _userDto->phone.isEmpty()); }

 private:
  void Init(records::UserDto& user, session::IAnalyticsManager& analytics, ui::IDialogManager& dialogManager,
            ui::ITouchBlock& touchBlock, backend::ClientApiService& api, AccountRecovery& recovery);
  void OnRestoreClicked();
  void ShowChooseRecoveryMethodDialog();
  void RecoverWith(const AddressKind* kind);
  void Show2FADialog(const QString& address);
  Task<> RequestLinkInfoForRecovery(QString address);
  Task<> SendCode(QString address, CancellationToken cancel);
  Task<> VerifyForRecovery(QString address, QString code);

  Injection _injection{this, &ProfileRestoreAccountHandler::Init};
  const records::UserDto* _userDto = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  backend::ClientApiService* _clientApiService = nullptr;
  AccountRecovery* _recovery = nullptr;
  const AddressKind* _kind = nullptr;
};

}  // namespace zelmora::social
