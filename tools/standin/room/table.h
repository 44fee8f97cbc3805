#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/time/clock.h"
#include "standin/room/room_host.h"
#include "standin/room/table_script.h"

namespace zelmora::standin {

/// The seats that a command goes to.
using Audience = std::bitset<SeatCount>;
inline constexpr Audience Everyone{0b1111};
constexpr Audience OnlySeat(int seat) {
  return {1U << seat};
}

inline bool IsBotId(std::string_view userId) {
  return userId.starts_with("bot-");
}

/// Why a bot has taken over a person's seat.
enum class Departure { Left, Kicked, Inactive, NeverCame };

/// What a table needs of its surroundings.
class TableOutlet {
 public:
  virtual ~TableOutlet() = default;

  virtual void Deliver(Audience audience, const std::string& command) = 0;
  /// Books a person's outcome and answers their `EndMatchUserResult`.
  virtual boost::json::object Settle(const MatchOutcome& outcome) = 0;
  /// A person's team has won a hand under that trump code.
  virtual void BookHand(const std::string& /*userId*/, int /*trump*/) {}
  virtual bool IsPresent(int seat) const = 0;
};

/// One match without any socket: what both games share of pacing, turn time-outs and people coming and going.
/// A match is a chain of steps, of which exactly one is pending at a time.
class Table {
 public:
  Table(platform::Clock& clock, RoomSetup setup, TableScript& script, TableOutlet& outlet);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  virtual ~Table() = default;

  void Start();
  /// Takes a client's command. Throws `ProtocolViolation`, and changes nothing, when it is malformed or illegal.
  virtual void Receive(int seat, const std::string& command) = 0;
  /// Hands a person's seat to a bot and books their loss. Of a bot, the others are only told that it has gone.
  void Remove(int seat, Departure reason);
  /// A paused table takes moves but makes none. Going on starts the pending wait afresh.
  void SetPaused(bool paused);
  /// Runs the pending step at once. False when there is none.
  bool Step();
  /// Decides anew who makes the awaited move, after the script has changed.
  void ReconsiderMove();

  const RoomSetup& Setup() const { return _setup; }
  bool HasStarted() const { return _startedAt.has_value(); }
  bool IsFinished() const { return _finished; }
  /// Whether the seat belongs to a person who has not departed.
  bool IsPerson(int seat) const;
  std::optional<Departure> DepartureOf(int seat) const { return _seats.at(seat).Departed; }
  /// The seat whose move is awaited.
  std::optional<int> AwaitedSeat() const;

 protected:
  using Pause = TablePace::Pause;

  /// A decision that a seat owes.
  struct Move {
    int Seat = 0;
    /// What the clients still have to show before the seat's time runs.
    Pause LeadIn{};
    Pause BotDelay{};
    Pause Timeout{};
    std::function<void()> MakeAutomatically;
  };

  virtual void Begin() = 0;
  virtual void AnnounceDeparture(int seat, Departure reason) = 0;

  void After(Pause pause, std::function<void()> step);
  void Await(Move move);
  /// The awaited person has moved in time.
  void AcceptMove(int seat);
  /// The seat's client may believe that it has the move although it has not; its next stray move is no violation.
  void Excuse(int seat) { _seats.at(seat).Excused = true; }
  /// Turns a move down, as a violation unless the seat is excused.
  void RefuseMove(int seat, const std::string& reason) const;
  /// What the clients' turn timer has left; nothing while no timer runs.
  std::optional<Pause> TimeLeft() const;
  void Finish();

  void Send(Audience audience, const std::string& command) { _outlet.Deliver(audience, command); }
  boost::json::object Settle(int seat, MatchOutcome outcome);
  void BookHand(int seat, int trump) { _outlet.BookHand(_setup.Seats.at(seat), trump); }
  /// The hash to send: the true one, unless the script asks for a wrong one.
  std::string PublishedHash(std::string hash);
  Deal NextDeal(int handSize);
  int ChooseFirstSeat();
  Pause ConfiguredTime(std::string_view member, Pause fallback) const;
  std::chrono::seconds TimePlayed() const;

  const TableScript& Script() const { return _script; }
  const TablePace& Pace() const { return _script.Pace; }
  Dice& Chance() { return _dice; }
  platform::UtcTime UtcNow() const { return _clock.UtcNow(); }
  bool IsPaused() const { return _paused; }

 private:
  struct Seat {
    std::optional<Departure> Departed;
    int MissedTurns = 0;
    bool Excused = false;
  };

  Pause Now() const;
  void Arm();
  void MoveFor(int seat, bool timedOut);

  platform::Clock& _clock;
  RoomSetup _setup;
  TableScript& _script;
  TableOutlet& _outlet;
  Dice _dice;
  std::array<Seat, SeatCount> _seats;
  std::size_t _dealsMade = 0;
  std::optional<Pause> _startedAt;
  bool _paused = false;
  bool _finished = false;

  std::optional<Move> _move;
  std::function<void()> _step;
  Pause _pause{};
  Pause _armedAt{};
  platform::Timer _timer;
};

/// The table of the setup's game.
std::unique_ptr<Table> MakeTable(platform::Clock& clock, RoomSetup setup, TableScript& script, TableOutlet& outlet);

}  // namespace zelmora::standin
