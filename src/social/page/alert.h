#pragma once

#include "localization/game_localization.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::social {

inline const QString FailedOperationKey = u"Alert/FailedOperation"_s;
inline const QString ExceptionErrorKey = u"ExceptionError"_s;

/// Shows a message box with the translation of `key`.
inline void ShowAlert(ui::IDialogManager& dialogs, const QString& key, ui::DialogShow placement) {
  dialogs.ShowDialog(ui::MessageBoxRequest(localization::GameLocalization::Translate(key), placement));
}

/// The key of the reason that a server gave for a refusal; a general one when it gave none.
[[nodiscard]] inline QString RefusalKey(const QString& message) {
  return message.isEmpty() ? FailedOperationKey : message;
}

}  // namespace zelmora::social
