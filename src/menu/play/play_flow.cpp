/*
 * Holds the steps shared by the ways of starting a match: finding the room, checking the socket,
 * waiting for a room's answer behind a touch block, and passing the match on. `TakeServices` must
 * run first, as the other methods use its pointers. Failures end in one general message to the
 * player, with the detailed reason going to the log where there is one.
 */
#include "menu/play/play_flow.h"

#include "core/log/logger.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/json/json.h"
#include "realtime/events/event_socket_services.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::menu {
namespace {

QString PleaseWait() {
  return localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::PleaseWait);
}

}  // namespace

std::vector<records::MatchParticipant> ConvertParticipants(
    const std::vector<records::MatchParticipantInfo>& participants) {
  std::vector<records::MatchParticipant> converted;
  for (const auto& participant : participants) {
    converted.push_back({.userId = participant.UserId,
                         .playerIndex = participant.PlayerIndex,
                         .reject = participant.Reject,
                         .pending = participant.Pending,
                         .metaData = TryFromJson<records::UserVM>(participant.MetaData).value_or(records::UserVM())});
  }
  return converted;
}

void PlayFlow::TakeServices(session::InitDataStore& initData, backend::ClientApiService& api,
                            realtime::EventSocketServices* eventSocket, realtime::ServerServices* calls,
                            realtime::MatchmakingManager* matchmaking, ui::IDialogManager& dialogManager,
                            ui::ITouchBlock& touchBlock, MenuBalances& balances, MatchHandOver& handOver) {
  _initData = &initData;
  _api = &api;
  _eventSocket = eventSocket;
  _calls = calls;
  _matchmaking = matchmaking;
  _dialogManager = &dialogManager;
  _touchBlock = &touchBlock;
  _balances = &balances;
  _handOver = &handOver;
}

Task<> PlayFlow::ShowMessage(const QString& localizationKey) {
  // Callers may get here after a wait during which the flow was destroyed; then no dialog is
  // opened.
  if (IsDestroyed()) return {};
  return _dialogManager->ShowDialog(ui::MessageBoxRequest(localization::GameLocalization::Translate(localizationKey)));
}

void PlayFlow::Fail(const QString& reason) {
  core::Logger::LogError(reason);
  ShowMessage(FailedOperation);
}

std::optional<records::RoomsDTO> PlayFlow::GetRoomData(int roomId, std::optional<core::SessionKind> kind) const {
  for (const auto& room : _initData->GameInitData()->Rooms) {
    // Without a kind the id alone decides. The first fitting room is returned as a copy.
    if (room.id == roomId && (!kind || core::PlayRequestRouting::MatchesSession(&room, *kind))) return room;
  }
  return std::nullopt;
}

Task<bool> PlayFlow::CanUseEventSocket() {
  // A missing socket service counts as one that cannot send. The message is not awaited, so the
  // caller gets its answer without waiting for the player to close it.
  if (_eventSocket && co_await _eventSocket->CanSendRequest(Token())) co_return true;
  ShowMessage(FailedOperation);
  co_return false;
}

realtime::ServerServices& PlayFlow::SocketCalls() const {
  if (_calls) return *_calls;
  throw std::runtime_error("Single-player room service is not initialized.");
}

Task<std::optional<PlayFlow::RoomAnswer>> PlayFlow::AwaitRoom(Task<RoomAnswer> call) {
  // The token is tied to the wait around the call, and the lambda keeps its own copy of the task,
  // so the answer can still be read from `call` below.
  const auto wait = [call](const CancellationToken& cancel) { return WhenAll(WithCancellation(call, cancel)); };
  // False means that the wait did not run to its end; the caller gets no room and `Result` is not
  // touched.
  if (!co_await _touchBlock->RunAsync(wait, PleaseWait())) co_return std::nullopt;
  co_return call.Result();
}

Task<> PlayFlow::HandOver(MatchStart match) {
  // The direct route begins no touch block here. On the other one the session is kept in a member,
  // so the block outlasts this function when the hand-over succeeds.
  if (!match.UseDirectSceneTransition) _touchBlockSession = _touchBlock->Begin(PleaseWait(), TableWaitCancelDelay);
  try {
    co_await _handOver->HandleMatchProcess(std::move(match));
  } catch (const std::exception& failure) {
    // Lifted before the message is shown, so that the player can answer it.
    _touchBlockSession.Dispose();
    Fail(QString::fromUtf8(failure.what()));
  }
}

}  // namespace zelmora::menu
