// The start of a table, and its connection.

#include "hokm/match/controller/game_manager.h"

#include "core/audio/audio.h"
#include "core/config/server_config.h"
#include "hokm/match/rules/client_logic.h"
#include "platform/scene/stage.h"

namespace zelmora::hokm {
namespace {

constexpr auto MenuMusicFadeOut = 1s;

// Gives "table_0" both when the room has no view options and when its icon id is empty.
QString TableIdOf(const records::RoomsDTO& room) {
  const auto& options = room.view_options_object;
  return options && !options->TableIconId.isEmpty() ? options->TableIconId : u"table_0"_s;
}

/// The opening of a match of which only the present state is known.
InitCmd OpeningOf(const SyncData& table, const records::RoomsDTO& room) {
  // The teams come from the sync, but the configuration comes from the room entry, or is a default
  // one if the entry has none.
  InitCmd init{.Teams = table.Teams, .Config = room.other_settings_object.value_or(records::MatchConfig())};
  for (const Team& team : table.Teams) {
    // If a UserId occurs twice, emplace keeps the first address.
    for (const HokmPlayer& player : team.Members) init.UserIdAddressMap.emplace(player.UserId, player.Address);
  }
  return init;
}

}  // namespace

void GameManager::Init(ITableView& view, core::SceneManager& sceneManager, session::AnalyticsManager& analytics,
                       session::Wallet& wallet, session::InitDataStore& initData,
                       HokmAnimationTimingProvider* timings) {
  _view = &view;
  _sceneManager = &sceneManager;
  _analytics = &analytics;
  _initData = &initData;
  // Without a provider, the one already set stays in use.
  if (timings) _timings = timings;
  // Must come before the recovery is made from it. A scene opened without data from the menu gets
  // a default record.
  _match = sceneManager.SceneChangeDataContainer().MainMenuToGameSceneData.value_or(core::MainMenuToGameSceneData());
  _booking.emplace(wallet, initData, analytics, sceneManager);
  _recovery.emplace(_match);
  _stay = MakeOwned<RoomStay>(*_booking);
  // Subscribed here, before InitOnline enters a room, so that no connection event is missed.
  _stay->Connected.Subscribe(this, &GameManager::OnConnect);
  _stay->Reconnected.Subscribe(this, &GameManager::OnReconnect);
  _stay->Disconnected.Subscribe(this, &GameManager::OnDisconnect);
  _stay->RoomNotFound.Subscribe(this, &GameManager::OnRoomNotFound);
  _stay->Refused.Subscribe(this, &GameManager::OnRefused);
}

// Needs Init to have run, as it uses the view, the room data and the recovery.
void GameManager::Awake() {
  _instance = this;
  _view->LeaveRequested.Subscribe(this, &GameManager::OnLeaveGameRequested);
  _view->DismissalClosed.Subscribe(this, &GameManager::LeaveGame);
  _view->EndGameClosed.Subscribe(this, &GameManager::OnEndGameClosed);
  Stage::Current().Quitting.Subscribe(this, &GameManager::OnQuit);

  core::Audio::FadeOutMusic(MenuMusicFadeOut);
  _view->InitSceneAnimator(TableIdOf(_match.SelectedRoomDto), _recovery->Exists());
}

bool GameManager::IsSinglePlayerRoom() const {
  return _match.SelectedRoomDto.matchCategoryType == records::MatchCategoryType::SinglePLayer;
}

void GameManager::InitOnline(Owned<RoomTerminal> roomTerminal, backend::ClientApiService& api,
                             const QString& roomTrackerId, std::vector<records::MatchParticipant> matchParticipants) {
  _api = &api;
  _localUserId = api.Broker().UserId();
  _matchParticipants = std::move(matchParticipants);
  // Decided before the block below makes a terminal, since afterwards the pointer is set in both
  // cases.
  _kind = roomTerminal ? TableKind::ResumedRoom : TableKind::NewRoom;
  if (!roomTerminal) {
    const QString address = realtime::RoomAddress(core::ServerConfig::Instance().GetRoomUrl(), roomTrackerId);
    roomTerminal = MakeOwned<RoomTerminal>(api.Broker(), address);
  }
  // Must precede Enter, which takes the terminal away, and Connect, after which commands can
  // arrive.
  roomTerminal->OnCommand.Subscribe(this, &GameManager::Receive);
  // The menu hands over a terminal that has already connected.
  _stay->Enter(std::move(roomTerminal), _kind == TableKind::ResumedRoom);

  // The model sends through the terminal, and nothing once the terminal is gone.
  auto mirror = MakeOwned<ClientLogic>(_stay->Room());
  // Bound to the bare pointer while the type is still ClientLogic. It is valid only as long as
  // _logic keeps this same object.
  _gameStateHash = std::bind_front(&ClientLogic::GetSyncGameHash, mirror.get());
  _logic = std::move(mirror);
  ListenToTheModel();

  if (IsSinglePlayerRoom()) {
    _watch = MakeOwned<SinglePlayerWatch>();
    _watch->Expired.Subscribe(this, &GameManager::LeaveGame);
    Stage::Current().PauseChanged.Subscribe(_watch.get(), &SinglePlayerWatch::SetPaused);
  }

  // A new room only connects and waits for its InitCmd. A resumed one first replays the stored
  // opening, if there is one, so that the sync request can name the local seat.
  if (_kind == TableKind::NewRoom) return _stay->Room()->Connect();
  if (const auto init = _recovery->StoredInit()) Receive(*init);
  RequestSync(true);
}

void GameManager::InitTutorial(Owned<Logic> logic, const InitCmd& opening,
                               std::vector<records::MatchParticipant> participants) {
  _kind = TableKind::Tutorial;
  _localUserId = _initData->User()->user_id;
  _matchParticipants = std::move(participants);
  _logic = std::move(logic);
  // Must come before Receive, or the controller would miss the opening.
  ListenToTheModel();
  Receive(opening);
}

// The controller hears each command before the presenter, as it may find that the presenter must not show it.
void GameManager::ListenToTheModel() {
  _logic->HokmCommandBus.OnCommandCompiled.Subscribe(this, [this](const HokmCommand& command) { OnCommand(command); });
}

void GameManager::Receive(const HokmCommand& command) {
  // The bus drops a SyncCmd that comes before any InitCmd. When a room is resumed without a stored
  // opening, the first sync therefore goes in as two commands: an InitCmd built from its teams,
  // then the sync itself. Once there is a seating, the sync passes alone.
  if (const auto* sync = std::get_if<SyncCmd>(&command); sync && _kind == TableKind::ResumedRoom && !_seating) {
    _logic->HokmCommandBus.Process(OpeningOf(sync->Sync, _match.SelectedRoomDto));
  }
  _logic->HokmCommandBus.Process(command);
}

// The answer is a SyncCmd that returns through Receive. The presenter may not exist yet.
void GameManager::RequestSync(bool isRoomRecovery) {
  if (_presenter) _presenter->MarkUnsynchronised();
  _logic->HokmCommandBus.SendCommand(RequestSyncCmd{.IsRoomRecovery = isRoomRecovery, .Sender = LocalAddress()});
}

void GameManager::OnConnect() {
  if (_watch) _watch->ConnectionRestored();
  _view->Reconnect();
}

// The watch exists only in a single-player room; its Expired event leads to LeaveGame.
void GameManager::OnDisconnect() {
  _view->Disconnect();
  if (_presenter) _presenter->MarkUnsynchronised();
  if (_watch) _watch->ConnectionLost();
}

// Unlike a first connection, this also asks for the table, because commands may have passed while
// the line was down.
void GameManager::OnReconnect() {
  if (_watch) _watch->ConnectionRestored();
  CatchUp();
}

// A new room that drops before its InitCmd sets the flag and sends nothing yet. A seated player,
// or a resumed room even without a seating, asks at once, since Receive can build the opening from
// the answer.
void GameManager::CatchUp() {
  // The request must name the player's seat, which only the opening of the match tells.
  _syncAfterInit = !_seating && _kind == TableKind::NewRoom;
  if (!_syncAfterInit) RequestSync(false);
}

void GameManager::OnRefused() {
  Dismiss();
  _view->PlayerNotConnected();
}

void GameManager::OnRoomNotFound() {
  // A recoverable single-player match treats a missing room as a lost connection and stays on the
  // table. In other cases the leave is handed over before the main menu loads.
  if (_watch && _recovery->Exists()) return _watch->ConnectionLost();
  _booking->HandOverLeave();
  LoadMainMenu(true);
}

}  // namespace zelmora::hokm
