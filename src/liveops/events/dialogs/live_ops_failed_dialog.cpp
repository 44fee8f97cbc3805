/*
 * Runs the opener's action before the dialog closes, emptying it first so that a nested close
 * cannot repeat it.
 */
#include "liveops/events/dialogs/live_ops_failed_dialog.h"

namespace zelmora::liveops {

void LiveOpsFailedDialog::Close() {
  if (IsClosed()) return;
  if (auto* data = DataAs<LOJoinFailedShowData>(); data && data->CloseAction) std::exchange(data->CloseAction, {})();
  Dialog::Close();
}

}  // namespace zelmora::liveops
