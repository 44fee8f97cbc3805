/*
 * Holds the behaviour of two dialogs that tell of bad news: one runs its opener's action on
 * closing, the other refreshes the events before leaving.
 */
#include "liveops/events/dialogs/setback_dialogs.h"

#include "liveops/events/control/live_ops_controller.h"

namespace zelmora::liveops {

void LiveOpsFailedDialog::Close() {
  if (IsClosed()) return;
  // The exchange empties the stored action before it runs, so closing again from inside it cannot
  // run it twice.
  if (auto* data = DataAs<LOJoinFailedShowData>(); data && data->CloseAction) std::exchange(data->CloseAction, {})();
  Dialog::Close();
}

Task<> LiveOpsLostDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  _closeButton->OnButtonClicked.Subscribe(
      this, std::bind_front(&LiveOpsLostDialog::RefreshAndLeave, this, RequireData<LiveOpsLostShowData>()));
}

Task<> LiveOpsLostDialog::RefreshAndLeave(LiveOpsLostShowData data) {
  // Awaited first, so the dialogs stay up until the refresh is done.
  co_await data.ILiveOp->GetLiveOpsData();
  data.DialogManager->ClearDialogs();
}

}  // namespace zelmora::liveops
