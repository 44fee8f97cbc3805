#pragma once

#include <any>

#include "ui/dialogs/dialog_type.h"

namespace zelmora::ui {

/// Where a new dialog goes when another is current.
enum class DialogShow {
  REPLACE_CURRENT,              ///< The current one is closed.
  DONT_SHOW_IF_OTHERS_SHOWING,  ///< The new one is dropped.
  STACK,                        ///< The current one is hidden until the new one closes.
  SHOW_PREVIOUS,                ///< The new one is shown over it and never joins the stack.
  STACK_ON_TOP,                 ///< The current one stays visible beneath.
};

/// A dialog's own record, such as `MessageBoxShowData`, held by value. It is read back as exactly that type.
using IBeforeShowData = std::any;
using IAfterShowData = std::any;

struct ShowDialogRequest {
  DialogType Type = DialogType::MessageBox;
  ui::DialogShow DialogShow = DialogShow::REPLACE_CURRENT;
  IBeforeShowData BeforeShowData;
  IAfterShowData AfterShowData;
};

}  // namespace zelmora::ui
