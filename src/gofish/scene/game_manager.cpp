/*
 * Runs a stay at an online table, from connecting to the room until the return to the main menu.
 * Commands from the room pass a gate, then update the mirror, then the UI; each turn change also
 * compares the mirror's hash with the server's. `_isGameSync` is that gate: a mismatch, a
 * disconnect or a reconnect shuts it, and OnSync or a first connection opens it. While it is shut,
 * only a full state and the commands that end the stay get through. The ways out release the
 * terminal before the menu is loaded.
 */
#include "gofish/scene/game_manager.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "core/config/server_config.h"
#include "core/log/logger.h"
#include "core/prefs/prefs.h"

namespace zelmora::gofish {
namespace {

constexpr auto ResyncCancelOffer = 10s;
/// How long a request for the full state may go unanswered before it is made again.
constexpr Duration SyncAnswerWait = 3s;

/// A full state, and the commands that end the stay at the table: no later state would repeat those.
bool MattersWhileOutOfSync(const GoFishCommand& command) {
  return std::holds_alternative<SyncCmd>(command) || std::holds_alternative<EndGameCmd>(command) ||
         std::holds_alternative<LeaveRespondCmd>(command) || std::holds_alternative<KickCmd>(command) ||
         std::holds_alternative<InactiveUserCmd>(command);
}

}  // namespace

void GameManager::Init(core::SceneManager& scenes, backend::ClientApiService& api, session::InitDataStore& initData,
                       session::Wallet& wallet, session::AnalyticsManager& analytics, ui::ITouchBlock& touchBlock,
                       DeckCardsContainer& deck, TurnState& turn) {
  _scenes = &scenes;
  _api = &api;
  _touchBlock = &touchBlock;
  _match = scenes.SceneChangeDataContainer().MainMenuToGameSceneData.value_or(core::MainMenuToGameSceneData());
  _booking.emplace(wallet, initData, analytics, scenes);
  // The stay is built on the booking, so the booking has to exist first.
  _stay = MakeOwned<RoomStay>(*_booking);
  _stay->Connected.Subscribe(this, &GameManager::OnConnect);
  _stay->Reconnected.Subscribe(this, &GameManager::OnReconnect);
  _stay->Disconnected.Subscribe(this, &GameManager::OnDisconnect);
  _stay->RoomNotFound.Subscribe(this, &GameManager::ReturnWithoutGain);
  _stay->Refused.Subscribe(this, &GameManager::OnRefused);
  _mirror.emplace(_match.Participants, initData.User()->user_id, deck);
  // Without room settings the turn length keeps the value it had; a setting of 15000 makes it 15
  // seconds.
  if (const auto& settings = _match.SelectedRoomDto.other_settings_object) {
    turn.PlayerTurnDurationTime = std::chrono::milliseconds(settings->PlayCardTimeoutMs);
  }
}

void GameManager::Awake() {
  _sceneAnimator->InitSceneAnimator(u"table_0"_s, false);
  // A user without a seat gets no further: no UI is bound to the mirror and no connection is
  // opened.
  if (_mirror->LocalPlayerIndex() == NoSeat) return OnRefused();
  _uiManager->Follow(*_mirror);
  window()->installEventFilter(this);
  Connect();
}

bool GameManager::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Asks for a full state without shutting the gate, so play goes on meanwhile. Auto-repeat is
    // ignored, so holding the key sends one request. Returning false below lets the key travel on.
    if (key->key() == Qt::Key_A && !key->isAutoRepeat()) RequestSync();
  }
  return false;
}

void GameManager::Connect() {
  const QString address = realtime::RoomAddress(core::ServerConfig::Instance().GetRoomUrl(), _match.TrackerId);
  auto terminal = MakeOwned<RoomTerminal>(_api->Broker(), address, Token());
  // Subscribed before the room connects, so that no early command is lost. The stay then owns the
  // terminal, which is reached through Room() from there on.
  terminal->OnCommand.Subscribe(this, &GameManager::OnCommand);
  _stay->Enter(std::move(terminal), false);
  _stay->Room()->Connect();
}

void GameManager::OnCommand(const GoFishCommand& command) {
  const bool isDeal = std::holds_alternative<StartGameCmd>(command);
  if (!_isGameSync && !MattersWhileOutOfSync(command)) {
    // A room that had not dealt yet had no state to answer the request with.
    if (isDeal) RepeatSyncRequestIfUnanswered();
    // The deal is dropped as well, since the full state brings the hands with it.
    return;
  }
  if (!_mirror->KnowsSeatsOf(command)) return;
  if (isDeal) _booking->CommitEntryFee();

  // The mirror goes first because the UI follows it and must find the new state. The hash comes
  // last, as the turn index just stored is part of it.
  _mirror->HandleCommand(command);
  _uiManager->HandleCommand(command);
  if (const auto* turn = std::get_if<ChangeTurnCmd>(&command)) CheckHash(turn->GameStateHash);
}

void GameManager::CheckHash(const QString& serverHash) {
  const QString clientHash = _mirror->GetSyncGameHash();
  if (clientHash == serverHash) return;
  core::Logger::Log(u"Game state hash mismatch. Server: %1, Client: %2"_s.arg(serverHash, clientHash));
  // From here on changes are dropped rather than applied to a state known to differ.
  _isGameSync = false;
  RequestSync();
}

void GameManager::SendCommandToServer(const GoFishCommand& command) {
  // Without a room the command is silently dropped.
  if (auto* room = _stay->Room()) room->SendMessage(command);
}

void GameManager::RequestSync() {
  // The count and the time let RepeatSyncRequestIfUnanswered tell whether a newer request was made
  // and how long this one has waited.
  ++_syncRequests;
  _syncRequestedAt = Clock::Current().Elapsed();
  SendCommandToServer(RequestSyncCmd{.SenderIndex = _mirror->LocalPlayerIndex()});
}

// The answer to a request that the room did take is on its way, and a second one would only repeat it.
Task<> GameManager::RepeatSyncRequestIfUnanswered() {
  const int request = _syncRequests;
  // Waits only for what is left of the 3 seconds: a request made at 10 s and a deal at 11 s leave
  // 2 s. If nothing was ever requested, there is no wait.
  if (request > 0) co_await Delay(_syncRequestedAt + SyncAnswerWait - Clock::Current().Elapsed(), Token());
  // An answer has opened the gate by now, and a newer request has changed the count; either makes
  // this one needless.
  if (!_isGameSync && request == _syncRequests) RequestSync();
}

void GameManager::OnSync() {
  _isGameSync = true;
  _resyncBlock.Dispose();
}

void GameManager::OnConnect() {
  core::Logger::Log(u"Connected to the server..."_s);
  _uiManager->Reconnect();
  // A first connection needs no full state, unlike a reconnect, which may have missed commands.
  _isGameSync = true;
}

void GameManager::OnDisconnect() {
  _uiManager->Disconnect();
  _isGameSync = false;
  core::Logger::Log(u"Game UnSynced"_s);
}

void GameManager::OnReconnect() {
  // Shut before anything else, so commands that arrive ahead of the full state are not applied to
  // a stale table. The blocker is stored before the request goes out, so OnSync has it to lift.
  _isGameSync = false;
  _uiManager->Reconnect();
  _resyncBlock = _touchBlock->Begin({}, ResyncCancelOffer);
  core::Logger::Log(u"Game UnSynced"_s);
  RequestSync();
}

void GameManager::OnRefused() {
  _uiManager->PlayerNotConnected();
  ReleaseTerminal();
  table::MatchBooking::BreakWinStreak();
}

// Only asks the server; the table is left in Leave.
void GameManager::RequestLeave() {
  core::Logger::Log(u"Requested Leave Index : %1"_s.arg(_mirror->LocalPlayerIndex()));
  SendCommandToServer(LeaveRequestCmd{.SenderIndex = _mirror->LocalPlayerIndex()});
}

void GameManager::Leave() {
  // The room must be told before ReturnWithoutGain releases the terminal.
  if (auto* room = _stay->Room()) room->Leave();
  table::MatchBooking::BreakWinStreak();
  ReturnWithoutGain();
}

void GameManager::Kick() {
  table::MatchBooking::BreakWinStreak();
  // The menu is not loaded yet, so the dialog can be read; AfterKickDialog does that.
  ReleaseTerminal();
}

void GameManager::AfterKickDialog() {
  ReturnWithoutGain();
}

void GameManager::AfterEndGame(const UserEndGameResult& result) {
  // The result is final, so the room is let go before the booking is settled. The menu waits until
  // the end panel is closed.
  ReleaseTerminal();
  _booking->Settle({.CoinsAfter = result.CoinsAfter,
                    .ChipsAfter = result.ChipsAfter,
                    .TotalWins = result.TotalWins,
                    .TotalLoses = result.TotalLoses,
                    .LevelsAndPrizes = result.UserNewLevelsAndPrizes});
  _booking->AnnounceResult(result.IsWin);
  _booking->ReportMatchCount();
  result.IsWin ? table::MatchBooking::ExtendWinStreak() : table::MatchBooking::BreakWinStreak();
}

void GameManager::AfterEndGamePanelClosed(const UserEndGameResult& result) {
  _booking->HandOverResult(result.IsWin, table::GainBetween(result.TrophyBefore, result.TrophyAfter),
                           table::GainBetween(result.ChipsBefore, result.ChipsAfter));
  LoadMainMenu();
}

/// Nothing more is heard of the room, so no state will come that could lift the blocker either.
void GameManager::ReleaseTerminal() {
  _resyncBlock.Dispose();
  if (_stay) _stay->Release();
}

void GameManager::ReturnWithoutGain() {
  ReleaseTerminal();
  _booking->HandOverLeave();
  LoadMainMenu();
}

void GameManager::LoadMainMenu() {
  // Every way back to the menu comes through here, so no recovery data for this room is left
  // behind.
  core::Prefs::OnlineRecoverRoomData.Set(std::nullopt);
  // The blocker's veil takes the dialogs' over, so the table is not seen lit while the doors close over it.
  _touchBlock->ManualShow();
  _scenes->LoadSceneAsync(core::Scenes::MainMenu, true, true);
  _uiManager->ClearDialogs();
}

}  // namespace zelmora::gofish
