// The ways out of the table.

#include "hokm/match/controller/game_manager.h"
#include "hokm/match/controller/room_events.h"

namespace zelmora::hokm {

Task<> GameManager::OnLeaveGameRequested() {
  if (!_stay->Room()) co_return LeaveGame();
  _booking->ReportLeave();
  _logic->HokmCommandBus.SendCommand(RequestLeaveCmd{.Sender = LocalAddress()});
  co_await Delay(LeaveAnswerTimeout, InitToken());
  // The match may have ended first. Its result then stands, and its dialog leads out.
  if (_stay->Room()) OnLeaveRespond({});
}

void GameManager::OnLeaveRespond(const LeaveRespondCmd&) {
  if (auto* room = _stay->Room()) room->Leave();
  Dismiss();
  LeaveGame();
}

void GameManager::OnEndGameClosed() {
  _booking->HandOverResult(_outcome.IsWin, _outcome.TrophyAmount, _outcome.ChipAmount);
  _booking->ReportMatchCount();
  LoadMainMenu(true);
}

/// Ends the stay before the match is over.
void GameManager::Dismiss() {
  table::MatchBooking::BreakWinStreak();
  StopPlay();
}

// A single-player room waits for its player, so its record stays.
void GameManager::LeaveGame() {
  if (_isLeaving) return;
  _booking->HandOverLeave();
  LoadMainMenu(!IsSinglePlayerRoom());
}

Task<> GameManager::LoadMainMenu(bool clearRecoveryData) {
  if (std::exchange(_isLeaving, true)) co_return;
  Dispose();
  if (clearRecoveryData && _kind != TableKind::Tutorial) _recovery->Clear();
  if (_api) co_await RefreshRoomEvents(_api, _initData->GameInitData(), Token());
  _sceneManager->LoadSceneAsync(core::Scenes::MainMenu, true, true);
  _view->ClearDialogs();
}

/// From here on nothing is heard from the room, and nothing is sent to it.
void GameManager::StopPlay() {
  if (_stay) _stay->Release();
  StopShowing();
}

/// The room's session stays until the table is left, so that it acknowledges the end and what came before it.
void GameManager::FinishPlay() {
  _stay->Finish(this);
  StopShowing();
}

void GameManager::StopShowing() {
  _presenter.reset();
  _chat.reset();
  _watch.reset();
}

void GameManager::Dispose() {
  CancelPreviousInitOperation();
  StopPlay();
  if (_logic) _logic->Dispose();
}

void GameManager::OnQuit() {
  table::MatchBooking::BreakWinStreak();
  core::Prefs::Save();
  Dispose();
}

}  // namespace zelmora::hokm
