/*
 * Shows lost connections and closes the stay at the table. Each final event first stands the table
 * down and then opens its dialog, whose action comes from LeaveBy: it blocks input and raises the
 * event that the dialog was opened for. Quitting by the button uses the same action but leaves the
 * table running, as the player may still decline.
 */
#include "hokm/table/scene/ui_controller.h"
#include "table/dialogs/quit_dialog.h"

// The connection, and the ways in which the stay at the table ends.
namespace zelmora::hokm {

void UIController::ClearDialogs() {
  _trumpPhase->HideShade();
  _dialogs->Clear();
}

void UIController::Disconnect() {
  _dialogs->Show({.Type = ui::DialogType::Reconnect});
}

void UIController::Reconnect() {
  _dialogs->Close(ui::DialogType::Reconnect);
}

// An address without a seat is ignored.
void UIController::PlayerLeft(PlayerAddress address) {
  if (PlayerController* seat = GetPlayerController(address)) seat->OnPlayerDC();
}

void UIController::GameEnded(const MatchOutcome& outcome) {
  // The exchange empties the pending score as it reads it, so it is applied here once.
  // OnHandFinished fills it before it waits and clears it afterwards.
  StandDown();
  // The end opens over the score that the match ended on, though the last hand's cards may still be on show.
  if (const auto score = std::exchange(_unshownScore, std::nullopt)) SetScore(score->first, score->second);
  _dialogs->ShowMatchEnd(outcome, LeaveBy(EndGameClosed));
}

void UIController::PlayerNotConnected() {
  StandDown();
  _dialogs->ShowNotConnected(LeaveBy(DismissalClosed));
}

void UIController::PlayerKicked() {
  StandDown();
  _dialogs->ShowKick(LeaveBy(DismissalClosed));
}

void UIController::ServerMessage(ServerMessageType type) {
  StandDown();
  _dialogs->ShowServerMessage(type, LeaveBy(DismissalClosed));
}

void UIController::QuitButtonClicked() {
  _dialogs->Show({.Type = ui::DialogType::Quit,
                  .BeforeShowData = table::QuitDialogShowData{.LoseTrophy = _match.LoseTrophy,
                                                              .IsFriendlyMatch = _match.IsFriendlyMatch,
                                                              .OnQuitRequested = LeaveBy(LeaveRequested)}});
}

// Goes through the menu and every seat without stopping at the first hit, so one press of the back
// key closes all of them together. A seat may have no bubble.
bool UIController::TakeDownWhatLiesOpen() {
  bool any = false;
  if (_chatMenu->IsOpen()) {
    _chatMenu->HidePanel();
    any = true;
  }
  for (const PlayerController* seat : *_playerControllers) {
    if (AddToFriendBubble* bubble = seat->FriendBubble(); bubble && bubble->IsShowing()) {
      bubble->Hide();
      any = true;
    }
  }
  return any;
}

void UIController::OpenTouchBlock() {
  _touchBlock->ManualShow();
}

// Abandoning the trump phase ends its running work first; the reset then stops the timers and puts
// lifted decks back in their place.
void UIController::StandDown() {
  _trumpPhase->Abandon();
  ResetPlayerInfos();
}

// The dialog may outlive this controller, hence the guarded reference: once the controller is
// gone, the action does nothing. The event is captured by reference and has to live as long as the
// action may run. Input is blocked before the event is raised, so no touch slips in between.
TableDialogs::Action UIController::LeaveBy(Event<>& request) {
  return [self = Ref(this), &request] {
    if (!self) return;
    self->OpenTouchBlock();
    request.Dispatch();
  };
}

}  // namespace zelmora::hokm
