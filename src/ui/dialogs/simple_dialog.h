#pragma once

#include <functional>

#include "ui/dialogs/dialog.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

struct SimpleDialogButton {
  /// An empty title hides the button.
  QString Title;
  /// Runs before the dialog closes.
  std::function<void()> OnClicked;
};

struct SimpleDialogShowData {
  QString Title;
  QString Message;
  SimpleDialogButton CloseButtonData;
  SimpleDialogButton ActionButtonData;
};

/// A title, a message and up to two buttons, each with its own callback.
class SimpleDialog : public Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, contentText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, actionButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, closeButton)

 public:
  [[nodiscard]] DialogType GetDialogType() const override { return DialogType::Simple; }
  Task<> OnBeforeShow(IBeforeShowData data) override;

 private:
  void SetUpButton(CustomButton& button, const SimpleDialogButton& data);
};

}  // namespace zelmora::ui
