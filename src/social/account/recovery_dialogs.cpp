#include "social/account/recovery_dialogs.h"

#include "localization/localization_keys.h"
#include "platform/async/wait.h"
#include "social/page/typed_code.h"

namespace zelmora::social {

Task<> ConfirmExitAccountDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  _yesButton->OnButtonClicked.Subscribe(this, RequireData<ConfirmExitAccountShowData>().OnYesClicked);
  _yesButton->OnButtonClicked.Subscribe(this, &Dialog::Close);
}

Task<> ChooseRecoveryMethodDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto& choices = RequireData<ChooseRecoveryMethodShowData>();
  _emailButton->OnButtonClicked.Subscribe(this, choices.OnRecoverWithEmailClicked);
  _phoneButton->OnButtonClicked.Subscribe(this, choices.OnRecoverWithMobileClicked);
}

Task<> GetUserInfoDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto& question = RequireData<GetUserInfoShowData>();
  SetByPhone(question.Kind->Method == records::RecoveryMethod::Phone);
  _messageText->SetTextByKey(question.Kind->RecoveryPromptKey);
  question.Kind->RecoveryEntry.ApplyTo(*_inputField);
  _inputField->SetText(question.PreviousValue);
  _confirmButton->OnButtonClicked.Subscribe(this, [this, &question] { question.OnConfirmed(_inputField->Text()); });
}

Task<> Get2FaDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto& question = RequireData<Get2FaShowData>();
  _messageText->SetTextWithValueByKey(localization::LocalizationKeys::Insert_Received_Code, question.AuthInfo);
  _confirmButton->OnButtonClicked.Subscribe(
      this, [this, &question] { question.OnConfirmed(WithAsciiDigits(_inputField->Text())); });
  _resendButton->OnButtonClicked.Subscribe(this, [&question] { question.OnResendRequested(question.AuthInfo); });
  CountDown(question.ResendTime);
}

// It reads the clock at every step, so it is right after a spell under another window or in the background.
Task<> Get2FaDialog::CountDown(DateTime resendTime) {
  for (auto left = SecondsUntil(resendTime); left > 0s; left = SecondsUntil(resendTime)) {
    _timerText->SetTextWithValueByKey(localization::LocalizationKeys::Resend_Code_Timer, left.count());
    co_await Delay(1s, Token());
  }
  SetCanResend(true);
}

}  // namespace zelmora::social
