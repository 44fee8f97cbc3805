/*
 * Connects a table with the sessions of its people. What the table sends comes in through
 * `Deliver` and goes to each addressed guest, whose stage decides whether it is passed on; client
 * commands come back through `OnCommand` to the table. Sessions that become ready or go away
 * update the pause. Play starts once everybody has come or, at tables for several people, when the
 * time to arrive is over. Seats without a guest belong to bots.
 */
#include "standin/room/game_room.h"

#include <algorithm>
#include <utility>

#include "standin/room/command_text.h"

namespace zelmora::standin {
namespace {

constexpr std::chrono::seconds TimeToArrive{20};
constexpr std::chrono::minutes TimeToFetchResult{10};

}  // namespace

/// A person's line to the table.
class GameRoom::Guest : private PacketSession::Listener {
 public:
  Guest(GameRoom& room, int seat) : Session(*this, room._controls.Link), _room(room), _seat(seat) {}

  /// A restarted client has no table to apply commands to: it gets nothing before the answer to its sync request.
  void Deliver(const std::string& name, const std::string& command) {
    // Kept even when the stage holds the command back, so that a client which rejoins after the
    // end still gets the result behind its sync.
    if (name == "EndGameCmd") _result = command;
    if (_stage == Stage::Rejoined) return;
    if (_stage != Stage::AwaitingSync) return Send(command);
    if (name != "SyncCmd" && name != "ServerMessageCmd" && name != "KickCmd") return;
    _stage = Stage::Following;
    Send(command);
    if (_result) Send(*_result);
  }

  // Called directly, as `SendToPeople` does, this passes by the stage.
  void Send(const std::string& command) {
    const std::string name = CommandNameOf(command);
    _room._controls.Sent.push_back({UserId(), name, command});
    Session.Send(command);
    // Read right after sending, while the last number is still that of the `InitCmd`.
    if (name == "InitCmd") _start = Session.LastSent();
  }

  bool HasCome() const { return _stage != Stage::Expected; }
  /// A Hokm client keeps what it needs to rejoin once the match's first command has come.
  bool CanRejoin() const { return _startKept || (_start && Session.LastAcknowledged() >= *_start); }
  // A guest awaiting sync counts as present. Otherwise a single-player table would stay paused
  // while its client waits for the answer.
  bool IsPresent() const { return Session.IsReady() && _stage != Stage::Rejoined; }

  PacketSession Session;

 private:
  // The first connection leads from `Expected` to `Following`. A client restarted during play goes
  // to `Rejoined`, its `RequestSyncCmd` to `AwaitingSync`, and the answer back to `Following`.
  enum class Stage { Expected, Following, Rejoined, AwaitingSync };

  void OnReady(bool restarted) override {
    if (!HasCome()) _stage = Stage::Following;
    // Before the start there is nothing to catch up on, so a restarted client just follows.
    if (restarted && _room._table->HasStarted()) _stage = Stage::Rejoined;
    // The pause is settled first, so that a single player's table is not still paused for their
    // absence when it starts.
    _room.UpdatePause();
    _room.StartWhenAllHaveCome();
  }

  void OnCommand(const std::string& command) override {
    const std::string name = CommandNameOf(command);
    _room._controls.Received.push_back({UserId(), name, command});
    // An ignored command is still recorded, but it changes neither the stage nor the table.
    if (_room._controls.Ignored.contains(name)) return;
    if (_stage == Stage::Rejoined && name == "RequestSyncCmd") {
      _stage = Stage::AwaitingSync;
      // Lifts the pause of a single-player table before the table receives the request.
      _room.UpdatePause();
    }
    _room._table->Receive(_seat, command);
  }

  void OnLeave() override {
    Session.Disconnect("normal");
    // A single player keeps the seat, and the match waits for them.
    if (!_room._table->Setup().SinglePlayer) _room._table->Remove(_seat, Departure::Left);
  }

  void OnGone() override {
    // A restarted client numbers its session afresh, but it still has what it kept.
    _startKept = CanRejoin();
    _room.UpdatePause();
  }

  void OnViolation(const std::string& description) override {
    _room._violations.Record("room socket, seat " + std::to_string(_seat) + ": " + description);
  }

  const std::string& UserId() const { return _room._table->Setup().Seats.at(_seat); }

  GameRoom& _room;
  int _seat;
  Stage _stage = Stage::Expected;
  std::optional<std::string> _result;
  /// The number of the `InitCmd` in the session.
  std::optional<std::int64_t> _start;
  bool _startKept = false;
};

GameRoom::GameRoom(platform::Clock& clock, Ledger& ledger, Violations& violations, RoomControls& controls,
                   RoomSetup setup)
    : _clock(clock),
      _ledger(ledger),
      _violations(violations),
      _controls(controls),
      _table(MakeTable(clock, std::move(setup), controls.Script, *this)),
      _lastResultAt(clock.Elapsed()) {
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (_table->IsPerson(seat)) _guests.at(seat) = std::make_unique<Guest>(*this, seat);
  }
  // A single-player room has no time limit for arriving; it stays paused until its person comes.
  if (!_table->Setup().SinglePlayer) _patience = clock.After(TimeToArrive, [this] { StartWithThoseWhoCame(); });
  UpdatePause();
}

// Defined here because `Guest` is complete only in this file, which deleting the guests requires.
GameRoom::~GameRoom() = default;

void GameRoom::Join(const std::string& userId, std::unique_ptr<Connection> connection) {
  const auto seat = SeatOf(userId);
  // A bot's seat is rejected as well, since it has no guest.
  if (!seat || !_guests.at(*seat)) return connection->Close("REJECT");
  _guests.at(*seat)->Session.Attach(std::move(connection));
}

void GameRoom::UpdatePause() {
  const auto away = [](const auto& guest) { return guest && !guest->IsPresent(); };
  // At a table for several people absence does not pause the game; only `Held` does.
  _table->SetPaused(_controls.Held || (_table->Setup().SinglePlayer && std::ranges::any_of(_guests, away)));
}

void GameRoom::SendToPeople(const std::string& command) {
  for (const auto& guest : _guests) {
    if (guest) guest->Send(command);
  }
}

void GameRoom::ForEachSession(const std::function<void(PacketSession&)>& action) {
  for (const auto& guest : _guests) {
    if (guest) action(guest->Session);
  }
}

void GameRoom::Abandon(const std::string& userId) {
  const auto seat = SeatOf(userId);
  if (!seat || !_table->IsPerson(*seat) || _table->IsFinished() || _table->Setup().SinglePlayer) return;
  // A Hokm client that has acknowledged its `InitCmd` keeps its seat, as it can return to the
  // match.
  if (_table->Setup().Game == GameMode::Hokm && _guests.at(*seat)->CanRejoin()) return;
  if (_table->HasStarted()) return _table->Remove(*seat, Departure::Left);
  _table->Remove(*seat, Departure::NeverCame);
  _ledger.Refund(_table->Setup(), userId);
}

std::optional<int> GameRoom::SeatOf(const std::string& userId) const {
  const auto& seats = _table->Setup().Seats;
  const auto found = std::ranges::find(seats, userId);
  return found == seats.end() ? std::nullopt : std::optional(static_cast<int>(found - seats.begin()));
}

bool GameRoom::HasExpired() const {
  // A match that finished without starting has no result to fetch and expires at once. Any other
  // is kept until more than ten minutes have passed since the last settlement.
  return _table->IsFinished() && (!_table->HasStarted() || _clock.Elapsed() - _lastResultAt > TimeToFetchResult);
}

void GameRoom::Deliver(Audience audience, const std::string& command) {
  // Counted before seats are struck out, so a broadcast that shrinks to one listener is not taken
  // for a personal command. If seat 2 has left and seat 3 is a bot, a broadcast reaches seats 0
  // and 1, while a command for seat 2 alone still goes to its guest.
  const bool personal = audience.count() == 1;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (!_guests.at(seat) || (!personal && _table->DepartureOf(seat))) audience.reset(seat);
  }
  // Without a listener no cue runs either.
  if (audience.none()) return;

  const std::string name = CommandNameOf(command);
  _controls.RunCues(RoomControls::Cue::Moment::Before, name);
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (audience.test(seat)) _guests.at(seat)->Deliver(name, command);
  }
  _controls.RunCues(RoomControls::Cue::Moment::After, name);
}

boost::json::object GameRoom::Settle(const MatchOutcome& outcome) {
  _lastResultAt = _clock.Elapsed();
  return _ledger.Settle(_table->Setup(), outcome);
}

bool GameRoom::IsPresent(int seat) const {
  return _guests.at(seat) && _guests.at(seat)->IsPresent();
}

void GameRoom::StartWhenAllHaveCome() {
  if (std::ranges::all_of(_guests, [](const auto& guest) { return !guest || guest->HasCome(); })) _table->Start();
}

void GameRoom::StartWithThoseWhoCame() {
  // If nobody has come, the table is not started, and the loop below removes and refunds
  // everybody.
  if (std::ranges::any_of(_guests, [](const auto& guest) { return guest && guest->HasCome(); })) _table->Start();
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (!_table->IsPerson(seat) || _guests.at(seat)->HasCome()) continue;
    _table->Remove(seat, Departure::NeverCame);
    _ledger.Refund(_table->Setup(), _table->Setup().Seats.at(seat));
  }
}

}  // namespace zelmora::standin
