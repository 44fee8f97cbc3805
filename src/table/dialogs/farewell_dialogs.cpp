/*
 * Each dialog hands the action in its show data to the base before it shows, and Close() runs it.
 */
#include "table/dialogs/farewell_dialogs.h"

namespace zelmora::table {

void FarewellDialog::Close() {
  if (IsClosed()) return;
  // The field is emptied before the call, so a Close() made from within the action cannot run it
  // again.
  if (const auto action = std::exchange(_closeAction, {})) action();
  Dialog::Close();
}

Task<> KickDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  SetCloseAction(RequireData<KickDialogShowData>().CloseAction);
}

Task<> PlayerNotConnectedDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  SetCloseAction(RequireData<PlayerNotConnectedData>().CloseAction);
}

}  // namespace zelmora::table
