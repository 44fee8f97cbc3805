/*
 * Finds out whether a match left earlier still runs and leads the player back to it. Each kind of
 * room has one stored record, which is checked locally, then with the server, and then offered in
 * a dialog. Accepting opens a terminal to the old room under the touch blocker; its connect event
 * passes the match and the terminal to the hand-over, while its failure events end the attempt.
 * Online records are offered by HandleRoomRecovery, single-player ones when a new game is
 * requested.
 */
#include "menu/play/room_recovery.h"

#include "core/config/server_config.h"
#include "core/prefs/prefs.h"
#include "core/time/time_handler.h"
#include "localization/localization_keys.h"
#include "menu/play/recover_room_dialog.h"
#include "platform/async/wait.h"

namespace zelmora::menu {
namespace {

using core::SessionKind;

const QString RecoveryNotPossible = localization::LocalizationKeys::Dialog_RecoverRoom::Notpossible;

const core::RecordPref<core::RecoverRoomData>& StoredRoom(SessionKind kind) {
  return kind == SessionKind::SinglePlayer ? core::Prefs::SinglePlayerRecoverRoomData
                                           : core::Prefs::OnlineRecoverRoomData;
}

}  // namespace

bool RoomRecovery::IsLocallyValid(const std::optional<core::RecoverRoomData>& record, SessionKind kind) const {
  if (!record || IsBlank(record->RoomTrackerId) || record->MatchParticipants.empty() || record->InitCmd.IsNull()) {
    return false;
  }
  // A single-player record has no time limit, but its room must still be in the lobby.
  if (kind == SessionKind::SinglePlayer) return GetRoomData(record->RoomId, kind).has_value();
  // An online record without an expiry date is invalid. One that expires at 12:00:00 still passes
  // at exactly that moment and fails just after it.
  return record->ExpiryDate && *record->ExpiryDate >= core::TimeHandler::UtcNow();
}

Task<RoomRecovery::Status> RoomRecovery::CheckRecoveryStatus(SessionKind kind) {
  const auto record = StoredRoom(kind).Get();
  if (!IsLocallyValid(record, kind)) {
    StoredRoom(kind).Delete();
    co_return Status::Over;
  }
  // When this call throws, the record has not been touched yet and can be checked again later.
  if (co_await _api->CheckUserRoomSession(record->RoomId)) co_return Status::Running;

  // Deleted before the refresh, so that a failing refresh does not leave a finished match on
  // offer.
  StoredRoom(kind).Delete();
  try {
    // The server has settled the match while the player was away.
    co_await _balances->RefreshGameStateThroughInitialization();
    co_return Status::Over;
  } catch (const std::exception& failure) {
    Fail(Format(u"Refreshing game state after invalid recovery data failed: {0}", failure.what()));
    // Tells the caller that Fail has already informed the player, so no second message follows.
    co_return Status::OverAndReported;
  }
}

bool RoomRecovery::IsSearchingForMatch() const {
  return IsOpeningTable() || _dialogManager->IsDialogOpen(ui::DialogType::MatchMaking) ||
         _dialogManager->IsDialogOpen(ui::DialogType::FriendlyMatchMaking);
}

// The dialog's callbacks complete the awaited result: yes gives true, no gives false, and closing
// gives an empty optional, which equals neither.
Task<std::optional<bool>> RoomRecovery::Ask(ui::DialogType dialog) {
  // Stacked over what the menu shows by itself: a notice beneath has been counted as seen, and comes back after.
  const TaskSource<std::optional<bool>> answer;
  co_await _dialogManager->ShowDialog(
      {.Type = dialog,
       .DialogShow = dialog == ui::DialogType::RecoverRoom ? ui::DialogShow::STACK : ui::DialogShow::REPLACE_CURRENT,
       .BeforeShowData = RecoverRoomShowData{.OnUserResponded = [answer](bool yes) { answer.SetResult(yes); },
                                             .OnClosed = [answer] { answer.SetResult(std::nullopt); }}});
  co_return co_await answer.GetTask();
}

Task<bool> RoomRecovery::HandleRoomRecovery() {
  const Status online = co_await CheckRecoveryStatus(SessionKind::Online);
  co_await CheckRecoveryStatus(SessionKind::SinglePlayer);
  // Reached only if neither check threw. Otherwise OfferSinglePlayerRoom asks the server itself.
  _singlePlayerStatusChecked = true;
  if (online != Status::Running) co_return false;

  // The offer would take the place of a search that the player began while the check ran, and that search would go on
  // unheard: the server would seat the player at a table never reached. The offer waits for the search to end; one
  // that finds its table leaves the menu, and the offer goes with it.
  co_await WaitUntil([this] { return !IsSearchingForMatch(); }, Token());
  const auto wantsToRejoin = co_await Ask(ui::DialogType::RecoverRoom);
  if (wantsToRejoin == true) co_return co_await RejoinOnlineRoom();
  // A dialog closed without an answer fails both comparisons, so its record stays for another
  // time.
  if (wantsToRejoin == false) StoredRoom(SessionKind::Online).Delete();
  co_return false;
}

Task<bool> RoomRecovery::RejoinOnlineRoom() {
  // Read before the check, which may delete the stored record. A Running status implies that the
  // record passed the local check, so value() finds one below.
  const auto record = StoredRoom(SessionKind::Online).Get();
  try {
    // Checked anew, because the match may have ended while the offer stood open.
    const Status status = co_await CheckRecoveryStatus(SessionKind::Online);
    if (status == Status::Running) RecoverUnfinishedRoom(record.value(), SessionKind::Online);
    if (status == Status::Over) ShowMessage(RecoveryNotPossible);
    // True means that the connection attempt has begun, not that the table has been reached.
    co_return status == Status::Running;
  } catch (const std::exception& failure) {
    Fail(QString::fromUtf8(failure.what()));
    co_return false;
  }
}

Task<bool> RoomRecovery::OfferSinglePlayerRoom() {
  constexpr auto Kind = SessionKind::SinglePlayer;
  // The server is asked until one check completes; after that the local check alone decides.
  if (!_singlePlayerStatusChecked) co_await CheckRecoveryStatus(Kind);
  _singlePlayerStatusChecked = true;

  if (IsLocallyValid(StoredRoom(Kind).Get(), Kind)) {
    const auto wantsToContinue = co_await Ask(ui::DialogType::SinglePlayerRecoverRoom);
    if (wantsToContinue == true) co_await ResumeSinglePlayerRoom();
    // Yes and a plain close both return true, which stops the caller from creating a new room.
    // Only a no goes on to delete the record and return false.
    if (wantsToContinue != false) co_return true;
  }
  StoredRoom(Kind).Delete();
  co_return false;
}

Task<> RoomRecovery::ResumeSinglePlayerRoom() {
  constexpr auto Kind = SessionKind::SinglePlayer;
  auto record = StoredRoom(Kind).Get();
  if (!IsLocallyValid(record, Kind)) co_return GiveUpSinglePlayerRoom();
  if (!co_await CanUseEventSocket()) co_return;

  const auto answer = co_await AwaitRoom(SocketCalls().ResumeOfflineHokmRoomDTO(_initData->User()->user_id));
  if (!answer) co_return;
  // A lost connection or a timeout says nothing about the room, so the record is kept and the
  // player can try again.
  if (answer->IsEventSocketNotConnected() || answer->Error == realtime::TimeOutError) co_return Fail(answer->Error);
  if (answer->HasError() || !answer->Data || IsBlank(answer->Data->Tracker) || answer->Data->Participants.empty()) {
    co_return GiveUpSinglePlayerRoom();
  }
  // The server's tracker and participants replace the stored ones and are saved before connecting,
  // so a later attempt starts from them.
  record->RoomTrackerId = answer->Data->Tracker;
  record->MatchParticipants = ConvertParticipants(answer->Data->Participants);
  StoredRoom(Kind).Set(record);
  RecoverUnfinishedRoom(*record, Kind);
}

void RoomRecovery::GiveUpSinglePlayerRoom() {
  StoredRoom(SessionKind::SinglePlayer).Delete();
  ShowMessage(RecoveryNotPossible);
}

void RoomRecovery::RecoverUnfinishedRoom(const core::RecoverRoomData& record, SessionKind kind) {
  _touchBlockSession = _touchBlock->Begin({}, TableWaitCancelDelay);
  _terminal = MakeOwned<hokm::RoomTerminal>(
      _api->Broker(), realtime::RoomAddress(core::ServerConfig::Instance().GetRoomUrl(), record.RoomTrackerId));

  // Giving up the wait drops the terminal but keeps the record.
  _terminalEvents.push_back(_touchBlockSession.Token().OnCancel([this] { ReleaseTerminal(); }));
  // The handler holds its own copy of the record, since it runs after this method has returned.
  _terminalEvents.push_back(
      _terminal->OnConnect.Listen(this, [this, record, kind] { OnConnectToPreviousRoom(record, kind); }));
  for (Event<>* failure : {&_terminal->OnRoomNotFound, &_terminal->OnRoomJoinReject, &_terminal->OnAuthorizationFailed,
                           &_terminal->OnDisconnect, &_terminal->OnNotConnected}) {
    _terminalEvents.push_back(failure->Listen(this, [this, kind] { OnRoomNotFound(kind); }));
  }
  // Connecting comes last, when the listeners are in place, so that no event is missed.
  _terminal->Connect();
}

Owned<hokm::RoomTerminal> RoomRecovery::ReleaseTerminal() {
  // The subscriptions go first, so a terminal that is then dropped or handed over no longer
  // reaches these handlers. A caller that ignores the result destroys the terminal.
  _terminalEvents.clear();
  return std::move(_terminal);
}

void RoomRecovery::OnConnectToPreviousRoom(const core::RecoverRoomData& record, SessionKind kind) {
  const bool isSinglePlayer = kind == SessionKind::SinglePlayer;
  // A friendly match brings its room in the record; the others are looked up by id, single-player
  // ones within their own kind.
  const bool isFriendly = !isSinglePlayer && record.IncompleteFriendlyRoomDto;
  const auto room = isFriendly ? record.IncompleteFriendlyRoomDto
                               : GetRoomData(record.RoomId, isSinglePlayer ? std::optional(kind) : std::nullopt);
  if (!room) return OnRoomNotFound(kind);
  // The fields are evaluated in order, so the record's values are copied before ReleaseTerminal
  // clears the subscription whose handler holds that record.
  HandOver({.Participants = record.MatchParticipants,
            .TrackerId = record.RoomTrackerId,
            .Room = *room,
            .IsFriendly = isFriendly,
            .IsRestoring = true,
            .UseDirectSceneTransition = isSinglePlayer,
            .Terminal = ReleaseTerminal()});
}

void RoomRecovery::OnRoomNotFound(SessionKind kind) {
  // Released before the message, so that one attempt cannot report its failure twice.
  ReleaseTerminal();
  _touchBlockSession.Dispose();
  StoredRoom(kind).Delete();
  ShowMessage(FailedOperation);
}

}  // namespace zelmora::menu
