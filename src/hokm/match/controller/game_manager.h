#pragma once

#include <optional>
#include <vector>

#include "backend/api/client_api_service.h"
#include "core/behaviour/common_behaviour.h"
#include "hokm/match/commands/room_terminal.h"
#include "hokm/match/controller/chat_relay.h"
#include "hokm/match/controller/play_presenter.h"
#include "hokm/match/controller/recovery_record.h"
#include "hokm/match/controller/single_player_watch.h"
#include "table/booking/match_booking.h"
#include "table/room/room_stay.h"

namespace zelmora::hokm {

/// The match controller of the Hokm table: the player's stay in one room, from the connection to the way back to the
/// menu. The play itself is shown by a `PlayPresenter`.
class GameManager : public core::CommonBehaviour, private IHokmCommandHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto LeaveAnswerTimeout = 2000ms;

  using CommonBehaviour::CommonBehaviour;

  /// Null outside the table's scene.
  static GameManager* Instance() { return _instance; }

  void Init(ITableView& view, core::SceneManager& sceneManager, session::AnalyticsManager& analytics,
            session::Wallet& wallet, session::InitDataStore& initData, HokmAnimationTimingProvider* timings);

  /// Connects to a new room, or resumes the one to which `roomTerminal` is already connected.
  void InitOnline(Owned<RoomTerminal> roomTerminal, backend::ClientApiService& api, const QString& roomTrackerId,
                  std::vector<records::MatchParticipant> matchParticipants);

  /// Plays a table whose logic stands in for the room. It costs no fee and leaves no record.
  void InitTutorial(Owned<Logic> logic, const InitCmd& opening, std::vector<records::MatchParticipant> participants);

  /// Null before the table has been started.
  const Logic* Model() const { return _logic.get(); }

 private:
  enum class TableKind { NewRoom, ResumedRoom, Tutorial };

  void Awake() override;
  void OnDestroy() override { Dispose(); }
  bool IsSinglePlayerRoom() const;
  PlayerAddress LocalAddress() const { return _seating ? _seating->front().Address : PlayerAddress(); }

  // The connection.
  void ListenToTheModel();
  void Receive(const HokmCommand& command);
  void RequestSync(bool isRoomRecovery);
  void OnConnect();
  void OnDisconnect();
  void OnReconnect();
  void CatchUp();
  void OnRefused();
  void OnRoomNotFound();

  // The room's commands.
  void OnInit(const InitCmd& cmd) override;
  void OnTrumpCaller(const TrumpCallerCmd&) override { SeatPlayers(); }
  void OnInitialDeal(const InitialDealCmd&) override { SeatPlayers(); }
  void OnSync(const SyncCmd&) override { SeatPlayers(); }
  void OnRoundResult(const RoundResultCmd& cmd) override;
  void OnUserDc(const UserDisconnectCmd& cmd) override { _view->PlayerLeft(cmd.DcUserAddress); }
  void OnKick(const KickCmd& cmd) override;
  void OnServerMessage(const ServerMessageCmd& cmd) override;
  void OnLeaveRespond(const LeaveRespondCmd&) override;
  void OnEndGame(const EndGameCmd& cmd) override;
  Task<> SeatPlayersAfter(Duration delay);
  void SeatPlayers();

  // The ways out.
  Task<> OnLeaveGameRequested();
  void OnEndGameClosed();
  void Dismiss();
  void LeaveGame();
  Task<> LoadMainMenu(bool clearRecoveryData);
  void FinishPlay();
  void StopPlay();
  void StopShowing();
  void Dispose();
  void OnQuit();

  static inline Ref<GameManager> _instance;

  Injection _injection{this, &GameManager::Init};
  ITableView* _view = nullptr;
  core::SceneManager* _sceneManager = nullptr;
  session::AnalyticsManager* _analytics = nullptr;
  session::InitDataStore* _initData = nullptr;
  const HokmAnimationTimingProvider* _timings = &HokmAnimationTimingProvider::Default();
  backend::ClientApiService* _api = nullptr;

  TableKind _kind = TableKind::NewRoom;
  core::MainMenuToGameSceneData _match;
  std::vector<records::MatchParticipant> _matchParticipants;
  QString _localUserId;
  std::optional<table::MatchBooking> _booking;
  std::optional<RecoveryRecord> _recovery;

  using RoomStay = table::RoomStay<RoomTerminal>;
  Owned<RoomStay> _stay;
  Owned<Logic> _logic;
  /// The mirror's hash. A table without a room has none to compare.
  std::function<QString()> _gameStateHash;
  Owned<PlayPresenter> _presenter;
  /// Only in a room with other people.
  Owned<ChatRelay> _chat;
  /// Only in a single-player room, until its match is over.
  Owned<SinglePlayerWatch> _watch;

  std::optional<Seating> _seating;
  /// The opening command, while its seats wait for the table's intro.
  std::optional<InitCmd> _awaitingSeats;
  MatchOutcome _outcome;
  bool _syncAfterInit = false;
  bool _isLeaving = false;
};

}  // namespace zelmora::hokm
