#pragma once

#include <functional>

#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::table {

/// The back key at a card table does what the table's leave button does: `ask` opens the question whether to leave,
/// and a second press shuts it again. While anything else covers the button (another dialog, a blocker), the key
/// does nothing at the table, as a tap there would do nothing. `takeDown`, when given, first closes what lies open
/// over the table without being a dialog (a panel, a bubble) and says whether there was any: such a press asks nothing.
void LeaveOnBackKey(Component& table, const ui::CustomButton& leaveButton, ui::IDialogManager& dialogs,
                    std::function<void()> ask, std::function<bool()> takeDown = {});

/// Whether a tap on the middle of the button would reach it.
[[nodiscard]] bool IsWithinReach(const ui::CustomButton& button);

}  // namespace zelmora::table
