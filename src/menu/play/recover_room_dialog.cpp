/*
 * Reports an answer or a plain close just once: a closed dialog ignores further calls, and
 * answering bypasses the override that reports closing.
 */
#include "menu/play/recover_room_dialog.h"

namespace zelmora::menu {

void RecoverRoomDialog::UserResponded(bool rejoin) {
  if (IsClosed()) return;
  Dialog::Close();
  if (const auto& respond = RequireData<RecoverRoomShowData>().OnUserResponded) respond(rejoin);
}

void RecoverRoomDialog::Close() {
  if (IsClosed()) return;
  Dialog::Close();
  if (const auto& closed = RequireData<RecoverRoomShowData>().OnClosed) closed();
}

}  // namespace zelmora::menu
