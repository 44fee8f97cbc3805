#pragma once

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::social {

inline const QString FailedOperationKey = localization::LocalizationKeys::Alert::FailedOperation;
inline const QString ExceptionErrorKey = localization::LocalizationKeys::ExceptionError;

/// Shows a message box with the translation of `key`.
inline void ShowAlert(ui::IDialogManager& dialogs, const QString& key, ui::DialogShow placement) {
  dialogs.ShowDialog(ui::MessageBoxRequest(localization::GameLocalization::Translate(key), placement));
}

/// The key of the reason that a server gave for a refusal; a general one when it gave none.
[[nodiscard]] inline QString RefusalKey(const QString& message) {
  return message.isEmpty() ? FailedOperationKey : message;
}

}  // namespace zelmora::social
