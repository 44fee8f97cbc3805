#pragma once

#include <QQuickItem>

#include "ui/input/custom_input_field.h"
#include "ui/text/custom_text.h"

namespace zelmora::social {

/// A room code in a row of boxes, which mirror an unseen input.
class PwfInviteCodeView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::ui::CustomText, codeTexts)
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, invisibleInputField)

 public:
  /// True when the code fills every box.
  Event<bool> OnCodeChanged;

  [[nodiscard]] QString GetCode() const;
  void SetCode(const QString& code) { _invisibleInputField->SetText(code); }
  /// The number of boxes.
  [[nodiscard]] int GetInputLength() const;
  /// True when `code` has a character for every box, and so none empty.
  [[nodiscard]] bool FillsEveryBox(const QString& code) const;

 private:
  void Awake() override;
  void PutCodeInCodeTexts(const QString& code);
};

}  // namespace zelmora::social
