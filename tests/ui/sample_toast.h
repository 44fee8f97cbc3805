#pragma once

#include "ui/dialogs/toast_dialog_base.h"

namespace zelmora::ui {

/// The plainest toast, in place of those of the screens.
class SampleToast : public ToastDialog_Base {
  Q_OBJECT

 public:
  static void Register() { qmlRegisterType<SampleToast>("Tests", 1, 0, "SampleToast"); }
  static ShowDialogRequest Request(QString message) {
    return {.Type = DialogType::Toast_PWF,
            .DialogShow = DialogShow::STACK_ON_TOP,
            .BeforeShowData = ToastShowData{std::move(message)}};
  }

  DialogType GetDialogType() const override { return DialogType::Toast_PWF; }
};

}  // namespace zelmora::ui
