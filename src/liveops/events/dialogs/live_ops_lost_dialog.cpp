/*
 * Ties the close button to a refresh of the events that must finish before the dialogs are
 * cleared.
 */
#include "liveops/events/dialogs/live_ops_lost_dialog.h"

#include "liveops/events/control/live_ops_controller.h"

namespace zelmora::liveops {

Task<> LiveOpsLostDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  _closeButton->OnButtonClicked.Subscribe(
      this, std::bind_front(&LiveOpsLostDialog::RefreshAndLeave, this, RequireData<LiveOpsLostShowData>()));
}

Task<> LiveOpsLostDialog::RefreshAndLeave(LiveOpsLostShowData data) {
  // A refresh that throws leaves the dialogs open, since the next line is then never reached.
  co_await data.ILiveOp->GetLiveOpsData();
  data.DialogManager->ClearDialogs();
}

}  // namespace zelmora::liveops
