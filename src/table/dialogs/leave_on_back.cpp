/*
 * Sends a press of the back key through a fixed order: the keyboard, the open quit question,
 * whatever takeDown closes, and last the leave button's own question. The first that applies uses
 * up the press.
 */
#include "table/dialogs/leave_on_back.h"

#include <QQuickWindow>

#include "platform/input/pointer.h"
#include "platform/scene/stage.h"
#include "ui/input/custom_input_field.h"

namespace zelmora::table {

bool IsWithinReach(const ui::CustomButton& button) {
  QQuickWindow* window = button.window();
  if (!window || !button.Interactable()) return false;
  const QPointF middle = button.mapToScene({button.width() / 2, button.height() / 2});
  // The item hit may be a child of the button, so the walk climbs the parents until it meets the
  // button or runs out.
  for (const QQuickItem* item = Pointer::ItemAt(window->contentItem(), middle); item; item = item->parentItem()) {
    if (item == &button) return true;
  }
  return false;
}

void LeaveOnBackKey(Component& table, const ui::CustomButton& leaveButton, ui::IDialogManager& dialogs,
                    std::function<void()> ask, std::function<bool()> takeDown) {
  // The question keeps the back key to the table, which both opens and shuts it, so that one press never does both.
  Stage::Current().BackPressed.Subscribe(
      &table, [button = QPointer(&leaveButton), &dialogs, ask = std::move(ask), takeDown = std::move(takeDown)] {
        if (ui::CustomInputField::TryDismissKeyboardOnBack()) return;
        if (dialogs.IsDialogOpen(ui::DialogType::Quit)) {
          dialogs.CloseDialog(ui::DialogType::Quit);
        } else if (takeDown && takeDown()) {
          return;
        } else if (button && IsWithinReach(*button)) {
          // The QPointer turns null once the button is destroyed, so a later press asks nothing.
          ask();
        }
      });
}

}  // namespace zelmora::table
