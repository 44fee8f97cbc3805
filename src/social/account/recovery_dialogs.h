#pragma once

#include <functional>

#include <QQuickItem>

#include "core/region/region_detection.h"
#include "social/account/address_kind.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

// The four windows of a recovery. They only collect input and call back.

namespace zelmora::social {

struct ConfirmExitAccountShowData {
  std::function<void()> OnYesClicked;
};

/// Warns that the account on this device will be left.
class ConfirmExitAccountDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, yesButton)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::ConfirmExitAccount; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
};

struct ChooseRecoveryMethodShowData {
  std::function<void()> OnRecoverWithEmailClicked;
  std::function<void()> OnRecoverWithMobileClicked;
};

/// Asks whether the account was linked by e-mail or by phone.
class ChooseRecoveryMethodDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, emailButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, phoneButton)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::ChooseRecoveryMethod; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void Init(core::IRegionDetection& regionDetection) { _phoneButton->SetActive(!regionDetection.IsInParadise()); }

  Injection _injection{this, &ChooseRecoveryMethodDialog::Init};
};

struct GetUserInfoShowData {
  QString PreviousValue;
  std::function<void(const QString& address)> OnConfirmed;
  const AddressKind* Kind = &AddressKind::Email();
};

/// Asks for the linked address.
class GetUserInfoDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, inputField)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, messageText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, confirmButton)
  ZELMORA_PROPERTY(bool, byPhone, ByPhone)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::GetUserInfo; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
};

struct Get2FaShowData {
  /// The address that the code went to.
  QString AuthInfo;
  std::function<void(const QString& code)> OnConfirmed;
  std::function<void(const QString& address)> OnResendRequested;
  DateTime ResendTime;
};

/// Asks for the code, and offers to send another once the countdown has ended.
class Get2FaDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, inputField)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, messageText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timerText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, confirmButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, resendButton)
  ZELMORA_PROPERTY(bool, canResend, CanResend)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Get2Fa; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  Task<> CountDown(DateTime resendTime);
};

}  // namespace zelmora::social
