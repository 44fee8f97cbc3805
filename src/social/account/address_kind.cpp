/*
 * Describes email and phone as two constant records of the same type, so that code linking or
 * recovering an account can work with either without branching. Each record names the user's
 * field, the preference keys, the input settings and the texts for its kind. Two helpers tell
 * whether a stored deadline is still ahead and how many seconds are left.
 */
#include "social/account/address_kind.h"

#include "core/prefs/prefs.h"
#include "core/time/time_handler.h"
#include "localization/localization_keys.h"

namespace zelmora::social {

using ui::CustomInputField;
using ui::InputCharacterValidation;

// Both settings are overwritten, so one input field can serve the two kinds in turn.
void AddressKind::Entry::ApplyTo(CustomInputField& input) const {
  input.SetKeyboardType(Keyboard);
  input.SetCharacterValidation(Validation);
}

const AddressKind& AddressKind::Email() {
  // Built on the first call, so it does not depend on the order in which globals of other files
  // are initialised. Later calls return the same object, and references to it stay valid until the
  // program exits. Address is a pointer to member, to be applied to a UserDto.
  static const AddressKind kind{
      .Method = records::RecoveryMethod::Email,
      .Address = &records::UserDto::email,
      .RequestedAddress = core::Prefs::RequestedEmailForLink,
      .LinkResendTime = core::Prefs::LinkEmailResendTime,
      .RecoveryResendTime = core::Prefs::LinkEmailResendTimeForRecovery,
      .LinkEntry = {CustomInputField::EmailAddress, InputCharacterValidation::EmailAddress},
      .RecoveryEntry = {CustomInputField::EmailAddress, InputCharacterValidation::EmailAddress},
      .LinkedKey = localization::LocalizationKeys::Page_Profile_AccountTab::EmailLinked,
      .NotLinkedKey = localization::LocalizationKeys::Page_Profile_AccountTab::NotConnectedEmail,
      .PlaceHolderKey = localization::LocalizationKeys::Page_Profile_AccountTab::EnterEmail,
      .RecoveryPromptKey = localization::LocalizationKeys::Dialog_GetUserInfo::EmailMessage};
  return kind;
}

const AddressKind& AddressKind::Phone() {
  // Linking and recovery use different keyboards and validations here, unlike for email, which is
  // why the record holds two entries.
  static const AddressKind kind{
      .Method = records::RecoveryMethod::Phone,
      .Address = &records::UserDto::phone,
      .RequestedAddress = core::Prefs::RequestedMobileForLink,
      .LinkResendTime = core::Prefs::LinkMobileResendTime,
      .RecoveryResendTime = core::Prefs::LinkMobileResendTimeForRecovery,
      .LinkEntry = {CustomInputField::NumberPad, InputCharacterValidation::Integer},
      .RecoveryEntry = {CustomInputField::PhonePad, InputCharacterValidation::Digit},
      .LinkedKey = localization::LocalizationKeys::Page_Profile_AccountTab::PhoneLinked,
      .NotLinkedKey = localization::LocalizationKeys::Page_Profile_AccountTab::NotConnectedMobile,
      .PlaceHolderKey = localization::LocalizationKeys::Page_Profile_AccountTab::EnterPhone,
      .RecoveryPromptKey = localization::LocalizationKeys::Dialog_GetUserInfo::MobileMessage};
  return kind;
}

bool IsRunning(const core::DatePref& deadline) {
  // A deadline that was never stored counts as over, and so does one that equals the present
  // moment.
  return deadline.Exists() && deadline.Get() > core::TimeHandler::UtcNow();
}

std::chrono::seconds SecondsUntil(DateTime deadline) {
  // The cast cuts towards zero: 2.9 s left gives 2, and 0.9 s gives 0 although IsRunning is still
  // true. A deadline 5 s in the past gives -5.
  return std::chrono::duration_cast<std::chrono::seconds>(deadline - core::TimeHandler::UtcNow());
}

}  // namespace zelmora::social
