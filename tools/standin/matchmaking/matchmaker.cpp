/*
 * Turns searches from the lobby into open rooms. `Search` puts a person at a waiting or new
 * tracker through `Seat`, timers add bots, and `Announce` opens the room once it sees four seated.
 * Single-player rooms skip the waiting and the pushes: their bots are added at once and the room
 * opens within the call. The paths meet in `OpenRoom`, which ends the tracker, has the ledger take
 * the fees and hands the room to the host. The timers hold plain references to trackers, which
 * stay valid because nothing here erases from `_trackers` and a `std::map` does not move its
 * entries.
 */
#include "standin/matchmaking/matchmaker.h"

#include <algorithm>
#include <utility>

namespace zelmora::standin {

namespace {

constexpr std::size_t SeatsAtATable = 4;
/// Lets the answer that names a tracker arrive before the first push about it.
constexpr std::chrono::milliseconds AnnouncementDelay{300};

bool IsForOnePlayer(const JsonValue& lobbyRoom) {
  return lobbyRoom.at("matchCategoryType") == 1;
}

// Only checks the balance; the coins are taken when the room opens. An exact balance is enough:
// with an entry of 500, 500 coins pass and 499 are refused. Bots pass whatever they own.
void ExpectFee(const Account& user, const JsonValue& lobbyRoom) {
  if (!user.IsBot() && user.Coins < AsInt(lobbyRoom.at("entry"))) throw Refusal(402, "Server/Error/NotEnoughCoins");
}

}  // namespace

bool Tracker::Seats(const std::string& userId) const {
  return std::ranges::find(UserIds, userId) != UserIds.end();
}

Matchmaker::Matchmaker(World& world, EventHub& events, MatchLedger& ledger, RoomHost& rooms)
    : _world(world), _events(events), _ledger(ledger), _rooms(rooms) {
  // The values in braces reach a handler by position, so `Values[0]` is the tracker id in the
  // track, cancel and room-url routes.
  const RouteTable routes(world.Routes, this);
  routes.Get("matchmaking/request/{int}?isFourPlayer=true", &Matchmaker::Search);
  routes.Get("matchmaking/track/{text}?maxWait=20&isFourPlayer=true", &Matchmaker::Track);
  routes.Get("matchmaking/cancel/{text}?mmWaitSec={int}", &Matchmaker::Cancel);
  routes.Get("room-url/{text}", [this](const Request& request) { return JsonValue(TrackerOf(request).Id); });
  routes.Call("CreateSinglePlayerHokmRoom", R"("int")", &Matchmaker::CreateSinglePlayerRoom);
  routes.Call("ResumeSinglePlayerHokmRoom", R"("text")", &Matchmaker::ResumeSinglePlayerRoom);
}

Tracker& Matchmaker::OpenTracker(const JsonValue& lobbyRoom) {
  // The count alone keeps ids apart, since trackers are never erased: the third one starts with
  // "t3-" whatever number is drawn after it.
  const auto id = "t" + std::to_string(_trackers.size() + 1) + "-" + std::to_string(_world.Pick(1'000'000));
  const std::chrono::seconds patience(AsInt(lobbyRoom.at("per_match_sec")));
  auto& tracker = _trackers[id];
  tracker.Id = id;
  tracker.LobbyRoom = lobbyRoom;
  // `Expiry` is only what clients are shown. The timer ends the search, so both must come from the
  // same `patience`.
  tracker.Expiry = _world.Now() + patience;
  tracker.ExpiryTimer = _world.Time.After(patience, [this, &tracker] { Abandon(tracker); });
  return tracker;
}

// Seating somebody who already sits here skips every check and only announces the table again.
void Matchmaker::Seat(Tracker& tracker, const Account& user) {
  if (!tracker.Seats(user.Id)) {
    if (tracker.Ended || tracker.UserIds.size() == SeatsAtATable) throw Refusal(409, "the table is taken");
    ExpectFee(user, tracker.LobbyRoom);
    // This comes after the checks, so that a refused person keeps the search they had. Bots are
    // exempt and may sit at several tables. `Remove` can end a tracker but does not erase it, so
    // the loop may go on.
    for (auto& [id, other] : _trackers) {
      if (!user.IsBot() && !other.Ended && other.Seats(user.Id)) Remove(other, user.Id);
    }
    tracker.UserIds.push_back(user.Id);
  }
  // A running timer is left alone, so later arrivals do not prolong the wait: with a `BotWait` of
  // 3 s, a second person who comes after 2 s still sees the first bot at 3 s.
  if (tracker.UserIds.size() >= tracker.PeopleNeeded && !tracker.BotTimer.IsActive()) ScheduleBot(tracker, BotWait);
  // For the fourth person, too, the room opens only in this delayed call. Until then the table is
  // full but not ended, and somebody may still leave it.
  _world.Later(AnnouncementDelay, [this, &tracker] { Announce(tracker); });
}

bool Matchmaker::Unseat(Tracker& tracker, const std::string& userId) {
  if (tracker.Ended || !tracker.Seats(userId)) return false;
  // Built before the removal, so that the record still lists the user. Only this copy is marked as
  // ended, because the table may go on for the others.
  auto farewell = TrackerRecord(tracker);
  farewell["ended"] = true;
  _events.Push(userId, PushKind::TrackerChange, farewell);
  Remove(tracker, userId);
  return true;
}

void Matchmaker::Abandon(Tracker& tracker) {
  if (tracker.Ended) return;
  // Ending comes first, so that the records pushed next say ended but not matched.
  End(tracker);
  for (const auto& userId : tracker.UserIds) _events.Push(userId, PushKind::TrackerChange, TrackerRecord(tracker));
}

JsonValue Matchmaker::Search(const Request& request) {
  const auto& lobbyRoom = _world.Content.Room(request.IntValue(0));
  if (IsForOnePlayer(lobbyRoom)) throw ProtocolViolation("a search in a single-player room");
  // Checked here as well as in `Seat`, so that a refused search does not leave an empty new table
  // behind.
  ExpectFee(request.User(), lobbyRoom);
  // Takes the first match in the order of the id texts, not of age: "t10-..." comes before
  // "t2-...".
  const auto waiting = std::ranges::find_if(_trackers, [&lobbyRoom](const auto& entry) {
    const Tracker& tracker = entry.second;
    return !tracker.Ended && !tracker.IsPrivate && tracker.UserIds.size() < SeatsAtATable &&
           tracker.LobbyRoom.at("id") == lobbyRoom.at("id");
  });
  auto& tracker = waiting == _trackers.end() ? OpenTracker(lobbyRoom) : waiting->second;
  Seat(tracker, request.User());
  return JsonValue(tracker.Id);
}

JsonValue Matchmaker::Track(const Request& request) {
  const auto& tracker = TrackerOf(request);
  JsonArray bots;
  for (const auto& userId : tracker.UserIds) {
    if (_world.Accounts.Get(userId).IsBot()) bots.emplace_back(userId);
  }
  auto record = TrackerRecord(tracker);
  // Only this answer names the bots; the pushed records do not carry the member.
  record["botUserIds"] = std::move(bots);
  return record;
}

// An unknown tracker answers false here, where `Track` refuses with 404. An ended one answers
// false too.
JsonValue Matchmaker::Cancel(const Request& request) {
  const auto tracker = _trackers.find(request.Values[0]);
  return tracker != _trackers.end() && Unseat(tracker->second, request.User().Id);
}

// Fills the table without `Seat`, so the caller's other searches go on and no bot timer or
// announcement starts. The caller is arrival 0 and gets `FirstSeat`.
JsonValue Matchmaker::CreateSinglePlayerRoom(const Request& request) {
  const auto& lobbyRoom = _world.Content.Room(AsInt(request.Body));
  if (!IsForOnePlayer(lobbyRoom)) throw ProtocolViolation("not a single-player room");
  ExpectFee(request.User(), lobbyRoom);
  auto& tracker = OpenTracker(lobbyRoom);
  tracker.UserIds.push_back(request.User().Id);
  while (tracker.UserIds.size() < SeatsAtATable) AddBot(tracker);
  return SinglePlayerRecord(OpenRoom(tracker));
}

JsonValue Matchmaker::ResumeSinglePlayerRoom(const Request& request) {
  if (AsText(request.Body) != request.User().Id) throw ProtocolViolation("not the caller's user id");
  const auto room = _rooms.ResumableRoomOf(request.User().Id);
  if (!room) throw Refusal(404, "no room to resume");
  return SinglePlayerRecord(*room);
}

Tracker& Matchmaker::TrackerOf(const Request& request) {
  const auto tracker = _trackers.find(request.Values[0]);
  if (tracker == _trackers.end()) throw Refusal(404, "no such tracker");
  return tracker->second;
}

void Matchmaker::Remove(Tracker& tracker, const std::string& userId) {
  std::erase(tracker.UserIds, userId);
  const auto isBot = [this](const std::string& id) { return _world.Accounts.Get(id).IsBot(); };
  // Also true for an empty list, so a table ends as soon as no person is left at it, and nothing
  // is announced.
  if (std::ranges::all_of(tracker.UserIds, isBot)) return End(tracker);
  // Too few people stop the bots until `Seat` starts them again. Otherwise the timer may have run
  // out while the table was full, so it is restarted: when one of four leaves, a bot follows after
  // `BotInterval`.
  if (tracker.UserIds.size() < tracker.PeopleNeeded) {
    tracker.BotTimer.Stop();
  } else if (!tracker.BotTimer.IsActive()) {
    ScheduleBot(tracker, BotInterval);
  }
  Announce(tracker);
}

// Each firing seats one bot and plans the next. With the default times, a lone person gets bots
// after 3, 3.7 and 4.4 seconds, and the third one opens the room.
void Matchmaker::ScheduleBot(Tracker& tracker, std::chrono::milliseconds delay) {
  tracker.BotTimer = _world.Time.After(delay, [this, &tracker] {
    if (!BotsJoin || tracker.UserIds.size() == SeatsAtATable) return;
    AddBot(tracker);
    // Planned before the announcement, because a full table ends there and `End` must find this
    // timer to stop it.
    ScheduleBot(tracker, BotInterval);
    Announce(tracker);
  });
}

void Matchmaker::AddBot(Tracker& tracker) {
  // Idle means not at this table; the bot may be sitting at another one.
  const auto idle = _world.Accounts.Where(
      [&tracker](const Account& account) { return account.IsBot() && !tracker.Seats(account.Id); });
  tracker.UserIds.push_back(idle.at(_world.Pick(idle.size()))->Id);
}

// The room is open before anybody hears that the table is full.
void Matchmaker::Announce(Tracker& tracker) {
  // Delayed announcements can arrive after the table has ended. This check also keeps a second
  // room from being opened for the same tracker.
  if (tracker.Ended) return;
  ++tracker.Version;
  if (tracker.UserIds.size() == SeatsAtATable) OpenRoom(tracker);
  const JsonValue record = TrackerRecord(tracker);
  for (const auto& userId : tracker.UserIds) _events.Push(userId, PushKind::TrackerChange, record);
}

RoomSetup Matchmaker::OpenRoom(Tracker& tracker) {
  // Set before `End`, so that `OnEnded` can tell a full table from one given up.
  tracker.Matched = true;
  End(tracker);
  const auto& lobbyRoom = tracker.LobbyRoom;
  RoomSetup room{.Id = tracker.Id,
                 .LobbyRoomId = AsInt(lobbyRoom.at("id")),
                 .Game = lobbyRoom.at("game_mode") == 0 ? GameMode::Hokm : GameMode::GoFish,
                 .SinglePlayer = IsForOnePlayer(lobbyRoom),
                 .MatchConfig = lobbyRoom.at("other_settings").as_object(),
                 .Seed = _world.Random()};
  for (std::size_t arrival = 0; arrival < SeatsAtATable; ++arrival) {
    room.Seats.at(SeatOf(arrival)) = tracker.UserIds[arrival];
  }
  _ledger.Begin(room, lobbyRoom);
  _rooms.Open(room);
  return room;
}

void Matchmaker::End(Tracker& tracker) {
  tracker.Ended = true;
  tracker.BotTimer.Stop();
  tracker.ExpiryTimer.Stop();
  // The callback is taken out before it runs, so a second `End`, even from within it, finds
  // nothing to call.
  if (const auto onEnded = std::exchange(tracker.OnEnded, nullptr)) onEnded();
}

// Shared by the room and the record, so both give a person the same seat. With `FirstSeat` 2,
// arrivals 0 to 3 get seats 2, 3, 0 and 1.
int Matchmaker::SeatOf(std::size_t arrival) const {
  return static_cast<int>((arrival + FirstSeat) % SeatsAtATable);
}

JsonObject Matchmaker::TrackerRecord(const Tracker& tracker) {
  // Hokm's partners sit on seats 0 and 1, and 2 and 3, while the search shows the indexes 0 and 3 as one team.
  constexpr std::array HokmIndexOfSeat{0, 3, 1, 2};
  const bool isHokm = tracker.LobbyRoom.at("game_mode") == 0;
  JsonArray participants;
  for (const auto& userId : tracker.UserIds) {
    // The list's size is the arrival number of the person about to be added. It follows the
    // present order of `UserIds`, so when somebody leaves, those behind them move up a seat. With
    // `FirstSeat` 0, the second arrival has seat 1, which Hokm shows as index 3.
    const int seat = SeatOf(participants.size());
    participants.emplace_back(JsonObject{{"userId", userId},
                                         {"playerIndex", isHokm ? HokmIndexOfSeat.at(seat) : seat},
                                         {"reject", false},
                                         {"pending", false},
                                         {"metaData", PublicProfile(_world.Accounts.Get(userId))}});
  }
  const JsonObject options{{"category", serialize(tracker.LobbyRoom.at("id"))},
                           {"offset", 0},
                           {"minCount", SeatsAtATable},
                           {"maxCount", SeatsAtATable},
                           {"timeout", "00:00:30"}};
  return {{"id", tracker.Id},
          {"version", tracker.Version},
          {"mmr", 0},
          {"options", options},
          {"expiry", DateText(tracker.Expiry)},
          {"ended", tracker.Ended},
          {"matched", tracker.Matched},
          {"participants", std::move(participants)}};
}

// Here the index is the seat itself, without the mapping that searches use for Hokm.
JsonObject Matchmaker::SinglePlayerRecord(const RoomSetup& room) {
  JsonArray participants;
  for (const auto& userId : room.Seats) {
    participants.emplace_back(JsonObject{{"UserId", userId},
                                         {"PlayerIndex", participants.size()},
                                         {"Reject", false},
                                         {"Pending", false},
                                         {"MetaData", PublicProfile(_world.Accounts.Get(userId))}});
  }
  return {{"Tracker", room.Id}, {"Participants", std::move(participants)}};
}

}  // namespace zelmora::standin
