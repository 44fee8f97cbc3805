#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "standin/events/event_hub.h"
#include "standin/matchmaking/match_ledger.h"
#include "standin/room/room_host.h"

namespace zelmora::standin {

/// A table that is being filled. Its id becomes the id of its room.
struct Tracker {
  bool Seats(const std::string& userId) const;

  std::string Id;
  JsonValue LobbyRoom;
  bool IsPrivate = false;
  /// Bots come only once this many players are seated.
  std::size_t PeopleNeeded = 1;
  /// In order of arrival.
  std::vector<std::string> UserIds;
  int Version = 0;
  platform::UtcTime Expiry;
  bool Ended = false;
  bool Matched = false;
  /// Called once, when the table is full or given up.
  std::function<void()> OnEnded;
  platform::Timer BotTimer;
  platform::Timer ExpiryTimer;
};

/// Seats people who search at the same time at one table, fills it with bots and opens its room. It also makes and
/// resumes single-player rooms.
class Matchmaker {
 public:
  Matchmaker(World& world, EventHub& events, MatchLedger& ledger, RoomHost& rooms);

  /// An empty table that ends unmatched after the lobby room's `per_match_sec`. It lives as long as the server.
  Tracker& OpenTracker(const JsonValue& lobbyRoom);
  /// Takes the user away from any other search. Throws `Refusal` when they cannot pay the fee.
  void Seat(Tracker& tracker, const Account& user);
  /// Tells the user that their search has ended. False when they are not waiting at this table.
  bool Unseat(Tracker& tracker, const std::string& userId);
  /// Ends the search for everybody, unmatched.
  void Abandon(Tracker& tracker);

  /// How long a table waits for more people before the first bot sits down.
  std::chrono::milliseconds BotWait = std::chrono::seconds(3);
  std::chrono::milliseconds BotInterval{700};
  /// Without bots, a search ends unmatched unless enough people come.
  bool BotsJoin = true;
  /// The seat of whoever comes first.
  int FirstSeat = 0;

 private:
  JsonValue Search(const Request& request);
  JsonValue Track(const Request& request);
  JsonValue Cancel(const Request& request);
  JsonValue CreateSinglePlayerRoom(const Request& request);
  JsonValue ResumeSinglePlayerRoom(const Request& request);

  Tracker& TrackerOf(const Request& request);
  void Remove(Tracker& tracker, const std::string& userId);
  void ScheduleBot(Tracker& tracker, std::chrono::milliseconds delay);
  void AddBot(Tracker& tracker);
  void Announce(Tracker& tracker);
  RoomSetup OpenRoom(Tracker& tracker);
  void End(Tracker& tracker);
  int SeatOf(std::size_t arrival) const;
  JsonObject TrackerRecord(const Tracker& tracker);
  JsonObject SinglePlayerRecord(const RoomSetup& room);

  World& _world;
  EventHub& _events;
  MatchLedger& _ledger;
  RoomHost& _rooms;
  std::map<std::string, Tracker> _trackers;
};

}  // namespace zelmora::standin
