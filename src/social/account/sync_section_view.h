#pragma once

#include <QQuickItem>

#include "ui/input/custom_input_field.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// The section that links one address: an input for the address and then for its code, and one button at a time.
class SyncSection_View : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, checkButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, editButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, confirmButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, inputField)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, placeHolderText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, messageText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timer)
  ZELMORA_PROPERTY(bool, linked, Linked)
  /// Wins over `linked`, which stays set while a new address awaits its code.
  ZELMORA_PROPERTY(bool, awaitingCode, AwaitingCode)

 public:
  /// The player asks for a code for this address.
  Event<QString> CodeRequested;
  /// The player sends this code.
  Event<QString> CodeEntered;

  [[nodiscard]] ui::CustomInputField& InputField() const { return *_inputField; }
  /// Empties the input and shows these texts.
  void Prompt(const QString& message, const QString& placeHolder);
  void ShowTimeLeft(std::chrono::seconds left);

 private:
  void Awake() override;
  void PressShownButton();
};

}  // namespace zelmora::social
