#pragma once

#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// The base of the toasts: a panel that slides in from above, stays a while and leaves by itself. It dims nothing and
/// lets taps through.
class ToastDialog_Base : public Dialog {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every kind of toast has a class of its own.")
  ZELMORA_REFERENCE(zelmora::ui::CustomText, messageText)

 public:
  struct ToastShowData {
    QString Message;
  };

  Task<> OnBeforeShow(IBeforeShowData data) override;

 protected:
  /// Shows the message of a `ToastShowData`. A toast with a record of its own reads that with `RequireData`.
  virtual void SetContent();
  Task<> PlayAnimation(bool isShowing) override;

 private:
  Tween _visit;
};

}  // namespace zelmora::ui
