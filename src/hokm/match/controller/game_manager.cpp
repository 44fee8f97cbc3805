// The start of a table, and its connection.

#include "hokm/match/controller/game_manager.h"

#include "core/audio/audio.h"
#include "core/config/server_config.h"
#include "hokm/match/rules/client_logic.h"
#include "platform/scene/stage.h"

namespace zelmora::hokm {
namespace {

constexpr auto MenuMusicFadeOut = 1s;

QString TableIdOf(const records::RoomsDTO& room) {
  const auto& options = room.view_options_object;
  return options && !options->TableIconId.isEmpty() ? options->TableIconId : u"table_0"_s;
}

/// The opening of a match of which only the present state is known.
InitCmd OpeningOf(const SyncData& table, const records::RoomsDTO& room) {
  InitCmd init{.Teams = table.Teams, .Config = room.other_settings_object.value_or(records::MatchConfig())};
  for (const Team& team : table.Teams) {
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
  if (timings) _timings = timings;
  _match = sceneManager.SceneChangeDataContainer().MainMenuToGameSceneData.value_or(core::MainMenuToGameSceneData());
  _booking.emplace(wallet, initData, analytics, sceneManager);
  _recovery.emplace(_match);
}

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
  _kind = roomTerminal ? TableKind::ResumedRoom : TableKind::NewRoom;
  // The menu hands over a terminal that has already connected.
  _hasConnected = _kind == TableKind::ResumedRoom;
  if (!roomTerminal) {
    const QString address = realtime::RoomAddress(core::ServerConfig::Instance().GetRoomUrl(), roomTrackerId);
    roomTerminal = MakeOwned<RoomTerminal>(api.Broker(), address);
  }
  SetupRoomTerminal(std::move(roomTerminal));

  auto mirror = MakeOwned<ClientLogic>([this](const HokmCommand& command) {
    if (_roomTerminal) _roomTerminal->SendMessage(command);
  });
  _gameStateHash = std::bind_front(&ClientLogic::GetSyncGameHash, mirror.get());
  _logic = std::move(mirror);
  _logic->HokmCommandBus.OnCommandCompiled.Subscribe(this, &GameManager::Show);

  if (IsSinglePlayerRoom()) {
    _watch = MakeOwned<SinglePlayerWatch>();
    _watch->Expired.Subscribe(this, &GameManager::LeaveGame);
    Stage::Current().PauseChanged.Subscribe(_watch.get(), &SinglePlayerWatch::SetPaused);
  }

  if (_kind == TableKind::NewRoom) return _roomTerminal->Connect();
  if (const auto init = _recovery->StoredInit()) Receive(*init);
  RequestSync(true);
}

void GameManager::InitTutorial(Owned<Logic> logic, const InitCmd& opening,
                               std::vector<records::MatchParticipant> participants) {
  _kind = TableKind::Tutorial;
  _localUserId = _initData->User()->user_id;
  _matchParticipants = std::move(participants);
  _logic = std::move(logic);
  _logic->HokmCommandBus.OnCommandCompiled.Subscribe(this, &GameManager::Show);
  Receive(opening);
}

// Whatever ends the stay releases the terminal, so none of these is heard afterwards.
void GameManager::SetupRoomTerminal(Owned<RoomTerminal> roomTerminal) {
  _roomTerminal = std::move(roomTerminal);
  RoomTerminal& terminal = *_roomTerminal;
  terminal.OnConnect.Subscribe(this, &GameManager::OnConnect);
  terminal.OnCommand.Subscribe(this, &GameManager::Receive);
  terminal.OnDisconnect.Subscribe(this, &GameManager::OnDisconnect);
  terminal.OnReconnect.Subscribe(this, &GameManager::OnReconnect);
  terminal.OnRoomNotFound.Subscribe(this, &GameManager::OnRoomNotFound);
  terminal.OnNotConnected.Subscribe(this, &GameManager::OnNotConnected);
  // After any of these the socket never connects again.
  for (Event<>* refusal : {&terminal.OnRoomJoinReject, &terminal.OnAuthorizationFailed, &terminal.OnForceClosed}) {
    refusal->Subscribe(this, &GameManager::OnRefused);
  }
}

void GameManager::Receive(const HokmCommand& command) {
  if (const auto* sync = std::get_if<SyncCmd>(&command); sync && _kind == TableKind::ResumedRoom && !_seating) {
    _logic->HokmCommandBus.Process(OpeningOf(sync->Sync, _match.SelectedRoomDto));
  }
  _logic->HokmCommandBus.Process(command);
}

void GameManager::RequestSync(bool isRoomRecovery) {
  if (_presenter) _presenter->MarkUnsynchronised();
  _logic->HokmCommandBus.SendCommand(RequestSyncCmd{.IsRoomRecovery = isRoomRecovery, .Sender = LocalAddress()});
}

// A connection after the session has ended counts as a first one again, yet the table has missed what came meanwhile.
void GameManager::OnConnect() {
  if (_watch) _watch->ConnectionRestored();
  _view->Reconnect();
  if (std::exchange(_hasConnected, true)) CatchUp();
}

void GameManager::OnDisconnect() {
  _view->Disconnect();
  if (_presenter) _presenter->MarkUnsynchronised();
  if (_watch) _watch->ConnectionLost();
}

void GameManager::OnReconnect() {
  if (_watch) _watch->ConnectionRestored();
  CatchUp();
}

void GameManager::CatchUp() {
  // The request must name the player's seat, which only the opening of the match tells.
  _syncAfterInit = !_seating && _kind == TableKind::NewRoom;
  if (!_syncAfterInit) RequestSync(false);
}

// The fee is committed only once the match has opened, and a room that was never reached opens none.
void GameManager::OnNotConnected() {
  if (!_roomTerminal) return;
  _booking->RefundCommittedEntryFee();
  OnRefused();
}

// The server has kept the fee of a match that it has opened, so the wallet keeps its deduction.
void GameManager::OnRefused() {
  if (!_roomTerminal) return;
  Dismiss();
  _view->PlayerNotConnected();
}

void GameManager::OnRoomNotFound() {
  if (_watch && _recovery->Exists()) return _watch->ConnectionLost();
  _booking->HandOverLeave();
  LoadMainMenu(true);
}

}  // namespace zelmora::hokm
