/*
 * Holds what the kinds of events have in common: the model with its button, the lookup and
 * handling of the dialogs, and the calls for details and prizes. EnsureModel is called on each
 * refresh, followed by GetDetailedDto, which passes the details to the derived class and opens the
 * view of a decided event. A fetch stores its result in the model before a dialog is opened from
 * it. The calls can outlast the controller, so they are bound to its token or followed by a check
 * that it still exists.
 */
#include "liveops/events/control/live_ops_type_controller.h"

#include <stdexcept>

#include "core/log/logger.h"
#include "liveops/events/control/live_ops_controller.h"

namespace zelmora::liveops {

void LiveOpsTypeController::EnsureModel(const records::ActiveLiveOpsDTO& event, bool isReachedEndTime) {
  // Only the first call gets past this line, so the button is made and subscribed to once; later
  // calls just pass on the new record.
  if (std::exchange(_hasModel, true)) return UpdateModel(event);
  _model.ActiveDto = event;
  // An event that is already over gets no button, so users of the model have to expect null there.
  if (isReachedEndTime) return;
  _model.Button = _services.ButtonFactory->Create(event.Type, *_services.Config);
  if (!_model.Button) return;
  // Subscribed before Initialize, so that nothing the button raises from then on is missed.
  _model.Button->OnButtonClicked.Subscribe(this,
                                           [this](int, LiveOpsButtonState state) { OnButtonClickedAsync(state); });
  _model.Button->OnTimerFinished.Subscribe(this, [this] { _context.GetLiveOpsData(); });
  _model.Button->Initialize(event);
}

void LiveOpsTypeController::UpdateModel(const records::ActiveLiveOpsDTO& event) {
  _model.ActiveDto = event;
  if (_model.Button) _model.Button->Initialize(event);
}

// Throws for a kind without an entry, so the checks whether a dialog is open throw for it too. The
// argument serves only the message.
const LiveOpsConfig::Entry& LiveOpsTypeController::ConfigEntry(QStringView wantedDialog) const {
  if (const auto* entry = _services.Config->Find(Type())) return *entry;
  throw std::logic_error(Format(u"No {0} mapped for LiveOps Type={1}", wantedDialog.toString(), Type()).toStdString());
}

ui::DialogType LiveOpsTypeController::StartDialogType() const {
  return ConfigEntry(u"StartDialog").StartDialog;
}

ui::DialogType LiveOpsTypeController::ViewDialogType() const {
  return ConfigEntry(u"ViewDialog").ViewDialog;
}

bool LiveOpsTypeController::IsStartDialogOpen() const {
  return _services.DialogManager->IsDialogShowing(StartDialogType());
}

bool LiveOpsTypeController::IsViewDialogOpen() const {
  return _services.DialogManager->IsDialogShowing(ViewDialogType());
}

void LiveOpsTypeController::CloseStartDialog() {
  _services.DialogManager->CloseDialog(StartDialogType());
}

void LiveOpsTypeController::ShowDialog(ui::DialogType type, ui::IBeforeShowData data) const {
  _services.DialogManager->ShowDialog(
      {.Type = type, .DialogShow = ui::DialogShow::STACK, .BeforeShowData = std::move(data)});
}

Task<bool> LiveOpsTypeController::FetchDetailsAsync(CancellationToken cancel) {
  // Either token ends the call: the caller's, or the controller's own when its kind is torn down.
  const CancellationSource wanted(cancel, Token());
  auto answer = co_await WithCancellation(_context.Calls().GetLiveOps(_model.ActiveDto.ID), wanted.Token());
  // On failure the details of an earlier fetch stay in the model.
  if (answer.HasError() || !answer.Data) co_return false;
  _model.DetailsDto = std::move(answer.Data);
  co_return true;
}

Task<> LiveOpsTypeController::GetDetailedDto() {
  if (!co_await FetchDetailsAsync({})) co_return;
  HandleMetaData(*_model.DetailsDto);
  const auto state = _model.DetailsDto->State;
  const bool isDecided = state == records::BucketState::End || state == records::BucketState::Claimed;
  // This runs on every refresh, so without the check an open view would be closed and shown again
  // each time.
  if (isDecided && !IsViewDialogOpen()) OpenViewDialog();
}

Task<> LiveOpsTypeController::RefreshAndOpenViewAsync() {
  const bool fetched =
      co_await _services.TouchBlock->RunAsync(std::bind_front(&LiveOpsTypeController::FetchDetailsAsync, this));
  // The kind may have been torn down behind the touch block, and the members must not be touched
  // after that.
  if (IsDestroyed()) co_return;
  if (fetched) OpenViewDialog();
  // Refreshed even if the fetch failed. It comes last because the refresh may tear down this very
  // controller.
  co_await WithCancellation(_context.GetLiveOpsData(), Token());
}

Task<> LiveOpsTypeController::Claim() {
  co_await _services.TouchBlock->RunAsync(std::bind_front(&LiveOpsTypeController::ClaimPrize, this));
}

Task<> LiveOpsTypeController::ClaimPrize(CancellationToken cancel) {
  const CancellationSource wanted(cancel, Token());
  const auto answer =
      co_await WithCancellation(_context.Calls().ClaimLiveOpsPrize(_model.ActiveDto.ID), wanted.Token());
  if (answer.HasError()) co_return core::Logger::LogError(u"Claim failed -> "_s + answer.Error);
  for (const auto& prize : answer.Data.value_or(std::vector<records::LiveOpsPrize>())) {
    core::Logger::Log(Format(u"Prize result: {0} - {1} - {2}", prize.ForRank, prize.Type, prize.Value));
  }
  // The prizes are only logged here; the refresh then brings the event's state after the claim.
  co_await WithCancellation(_context.GetLiveOpsData(), wanted.Token());
}

}  // namespace zelmora::liveops
