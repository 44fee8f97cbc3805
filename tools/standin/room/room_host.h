#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "platform/time/clock.h"
#include "standin/wire/connection.h"
#include "standin/wire/violations.h"

namespace zelmora::standin {

enum class GameMode { Hokm, GoFish };

/// Everything that is settled before a room opens.
struct RoomSetup {
  /// The tracker id, which is also the last segment of the room's address.
  std::string Id;
  /// The lobby room that is played.
  int LobbyRoomId = 0;
  GameMode Game = GameMode::Hokm;
  /// Waits for its one player however long they stay away.
  bool SinglePlayer = false;
  /// The lobby room's `other_settings`, a `MatchConfig` record.
  boost::json::object MatchConfig;
  /// User ids by seat. A bot's id begins with "bot-".
  std::array<std::string, 4> Seats;
  std::uint64_t Seed = 0;
};

/// How a match ended for one person.
struct MatchOutcome {
  std::string UserId;
  bool Won = false;
  /// Left or was kicked; counts as a loss.
  bool Left = false;
  std::chrono::seconds Played{};
  /// How often the person achieved each `TrophyActionType` code.
  std::map<int, int> TrophyActions;
};

/// The accounts, as rooms see them. Entry fees are taken before a room opens.
class Ledger {
 public:
  virtual ~Ledger() = default;

  /// Books the outcome, once for each person and never for a bot, and answers the person's `EndMatchUserResult`.
  virtual boost::json::object Settle(const RoomSetup& room, const MatchOutcome& outcome) = 0;
  /// The person's team has won a hand of Hokm under that trump code.
  virtual void BookHand(const RoomSetup& room, const std::string& userId, int trump) = 0;
  /// Gives the entry fee back to a person who never came to the table.
  virtual void Refund(const RoomSetup& room, const std::string& userId) = 0;
};

/// Runs every open room. Rooms outlive their connections.
class RoomHost {
 public:
  virtual ~RoomHost() = default;

  virtual void Open(RoomSetup setup) = 0;

  /// Takes an upgraded connection whose bearer token was good. Closes it with "ROOM-NOT-FOUND" or "REJECT" when there
  /// is no such room or the user has no seat in it.
  virtual void Join(const std::string& roomId, const std::string& userId, std::unique_ptr<Connection> connection) = 0;

  /// The unfinished single-player room of a user.
  virtual std::optional<RoomSetup> ResumableRoomOf(const std::string& userId) const = 0;
  /// The user's client has started anew, and has thereby left every table that it cannot come back to: a Go Fish
  /// table, which has no rejoin, and a Hokm table whose first command it never acknowledged, without which it keeps no
  /// record to rejoin by. The match is booked as left, or the fee comes back when play has not begun.
  virtual void LeaveTablesWithoutRejoin(const std::string& userId) = 0;

  /// Carries out one entry of a scenario file's "rooms" list. Throws `std::invalid_argument` for one it cannot read.
  virtual void Apply(const boost::json::object& step) = 0;
};

}  // namespace zelmora::standin
