#pragma once

#include <QString>

#include "core/prefs/pref.h"
#include "records/recovery_method.h"
#include "records/user.h"
#include "ui/input/custom_input_field.h"

namespace zelmora::social {

/// All that differs between an e-mail address and a phone number, for linking and for recovery.
struct AddressKind {
  /// How an input takes such an address.
  struct Entry {
    void ApplyTo(ui::CustomInputField& input) const;

    ui::CustomInputField::KeyboardType Keyboard;
    ui::InputCharacterValidation Validation;
  };

  static const AddressKind& Email();
  static const AddressKind& Phone();

  records::RecoveryMethod Method;
  /// Where the user record keeps the linked address.
  QString records::UserDto::* Address;
  /// The last address that a code was sent to, for either purpose.
  const core::TextPref& RequestedAddress;
  const core::DatePref& LinkResendTime;
  const core::DatePref& RecoveryResendTime;
  Entry LinkEntry;
  Entry RecoveryEntry;
  QString LinkedKey;
  QString NotLinkedKey;
  QString PlaceHolderKey;
  QString RecoveryPromptKey;
};

/// Whether a stored deadline lies ahead. One that was never stored does not.
[[nodiscard]] bool IsRunning(const core::DatePref& deadline);

/// The whole seconds from now until then, cut toward zero.
[[nodiscard]] std::chrono::seconds SecondsUntil(DateTime deadline);

}  // namespace zelmora::social
