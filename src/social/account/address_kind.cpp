#include "social/account/address_kind.h"

#include "core/prefs/prefs.h"
#include "core/time/time_handler.h"

namespace zelmora::social {

using ui::CustomInputField;
using ui::InputCharacterValidation;

void AddressKind::Entry::ApplyTo(CustomInputField& input) const {
  input.SetKeyboardType(Keyboard);
  input.SetCharacterValidation(Validation);
}

const AddressKind& AddressKind::Email() {
  static const AddressKind kind{
      .Method = records::RecoveryMethod::Email,
      .Address = &records::UserDto::email,
      .RequestedAddress = core::Prefs::RequestedEmailForLink,
      .LinkResendTime = core::Prefs::LinkEmailResendTime,
      .RecoveryResendTime = core::Prefs::LinkEmailResendTimeForRecovery,
      .LinkEntry = {CustomInputField::EmailAddress, InputCharacterValidation::EmailAddress},
      .RecoveryEntry = {CustomInputField::EmailAddress, InputCharacterValidation::EmailAddress},
      .LinkedKey = u"Page/Profile/AccountTab/EmailLinked"_s,
      .NotLinkedKey = u"Page/Profile/AccountTab/NotConnectedEmail"_s,
      .PlaceHolderKey = u"Page/Profile/AccountTab/EnterEmail"_s,
      .RecoveryPromptKey = u"Dialog/GetUserInfo/EmailMessage"_s};
  return kind;
}

const AddressKind& AddressKind::Phone() {
  static const AddressKind kind{.Method = records::RecoveryMethod::Phone,
                                .Address = &records::UserDto::phone,
                                .RequestedAddress = core::Prefs::RequestedMobileForLink,
                                .LinkResendTime = core::Prefs::LinkMobileResendTime,
                                .RecoveryResendTime = core::Prefs::LinkMobileResendTimeForRecovery,
                                .LinkEntry = {CustomInputField::NumberPad, InputCharacterValidation::Integer},
                                .RecoveryEntry = {CustomInputField::PhonePad, InputCharacterValidation::Digit},
                                .LinkedKey = u"Page/Profile/AccountTab/PhoneLinked"_s,
                                .NotLinkedKey = u"Page/Profile/AccountTab/NotConnectedMobile"_s,
                                .PlaceHolderKey = u"Page/Profile/AccountTab/EnterPhone"_s,
                                .RecoveryPromptKey = u"Dialog/GetUserInfo/MobileMessage"_s};
  return kind;
}

bool IsRunning(const core::DatePref& deadline) {
  return deadline.Exists() && deadline.Get() > core::TimeHandler::UtcNow();
}

std::chrono::seconds SecondsUntil(DateTime deadline) {
  return std::chrono::duration_cast<std::chrono::seconds>(deadline - core::TimeHandler::UtcNow());
}

}  // namespace zelmora::social
