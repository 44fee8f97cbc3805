#pragma once

#include "ui/dialogs/show_dialog_request.h"

namespace zelmora::ui {

/// The request for a message box whose second button leads to the shop's coins.
[[nodiscard]] ShowDialogRequest ShopMessageRequest(QString message);

}  // namespace zelmora::ui
