/*
 * Runs races in which a user and four bots collect points until somebody reaches the goal or time
 * runs out. A bucket per user and race holds the state: joining starts a search, which ends in a
 * race or a refund, and a finished race stays until its loss has been shown or its win claimed.
 * Timers, won hands and direct calls drive it, and changes are pushed to the user. The timers
 * refer to their bucket, so a bucket is reset for the next race and not removed.
 */
#include "standin/liveops/races.h"

#include <algorithm>
#include <chrono>

namespace zelmora::standin {

namespace {

constexpr std::size_t BotsInARace = 4;

/// Rejoin times and the ends of buckets are written three and a half hours ahead of UTC.
std::string ZonedDateText(platform::UtcTime time) {
  // 10:00 UTC is written as 13:30. An event's own `EndDate` does not pass through here.
  return DateText(time + std::chrono::minutes(210));
}

std::chrono::seconds SecondsOf(const JsonValue& race, std::string_view member) {
  return std::chrono::seconds(AsInt(race.at(member)));
}

JsonArray RacePrizes(const JsonValue& race) {
  // Only first place is paid.
  return JsonArray(1, JsonObject{{"Type", CoinPrizeType}, {"Value", race.at("Prize")}, {"ForRank", 1}});
}

}  // namespace

Races::Races(World& world, EventHub& events, MatchLedger& results, Shop& shop)
    : _world(world), _events(events), _shop(shop) {
  const RouteTable routes(world.Routes, this);
  routes.Call("GetActiveLiveOps", R"("text")", &Races::List);
  routes.Call("GetLiveOpsData", R"("int")", &Races::Details);
  routes.Call("JoinLiveOps", R"("int")", &Races::Join);
  routes.Call("ClaimLiveOpsPrize", R"("int")", &Races::Claim);
  // The ledger keeps a callback into this object, which must therefore outlive its calls.
  results.OnHandWon.emplace_back(std::bind_front(&Races::OnHandWon, this));
}

void Races::Seat(Account& user, int raceId, const std::vector<int>& scores) {
  auto& bucket = BucketOf(user, raceId);
  // Starts without a search or a fee. It has to precede the scores, because it replaces the
  // members. Score 0 belongs to the user, and more than five scores throw.
  Start(bucket);
  for (std::size_t member = 0; member < scores.size(); ++member) bucket.Members.at(member).Score = scores[member];
}

void Races::Score(Account& user, int raceId, std::size_t member, int points) {
  AddPoints(BucketOf(user, raceId), member, points);
}

const JsonValue& Races::Race(int id) const {
  if (const auto* race = _world.Content.Find("Races", id)) return *race;
  throw Refusal(404, "no such event");
}

Races::Bucket& Races::BucketOf(Account& user, int raceId) {
  // An existing bucket is returned as it is, so the state and rest time of earlier races carry
  // over.
  return _buckets.try_emplace({user.Id, raceId}, Bucket{.User = &user, .RaceId = raceId}).first->second;
}

platform::UtcTime Races::EndOf(const JsonValue& race) const {
  // Worked out at each call, so a change of `ClockSkew` moves the end as well.
  return _openedAt + _world.ClockSkew + SecondsOf(race, "OpenSeconds");
}

bool Races::IsIn(const Bucket& bucket) {
  // Members stay from the start of a race until `Release`, so they cover both a running and an
  // ended one. During the search there are none yet, hence the separate test.
  return bucket.Now == State::WaitToStart || !bucket.Members.empty();
}

Races::State Races::ShownState(const Bucket& bucket) {
  // `Claimed` and `Expired` have no members and so look to a client like a race never joined.
  return IsIn(bucket) ? bucket.Now : State::Non;
}

JsonObject Races::CommonRecord(const Bucket& bucket) const {
  const auto& race = Race(bucket.RaceId);
  return {{"Name", race.at("Name")},
          {"EndDate", DateText(EndOf(race))},
          {"RejoinTime", ZonedDateText(bucket.RejoinAt)},
          {"BucketEndDate", bucket.Members.empty() ? JsonValue() : JsonValue(ZonedDateText(bucket.EndsAt))}};
}

JsonValue Races::List(const Request& request) {
  if (AsText(request.Body) != request.User().Id) throw ProtocolViolation("the events of another user");
  JsonArray events;
  for (const auto& race : _world.Content["Races"].as_array()) {
    const auto& bucket = BucketOf(request.User(), AsInt(race.at("Id")));
    const bool isIn = IsIn(bucket);
    // A closed event remains listed for a user who is still in it, so that they can finish the
    // race and claim.
    if (!isIn && EndOf(race) <= _world.Now()) continue;
    JsonValue event = CommonRecord(bucket);
    Overlay(event, JsonObject{{"CanJoinToAny", bucket.RejoinAt <= _world.Now()},
                              {"ID", race.at("Id")},
                              {"Type", race.at("Type")},
                              {"Description", race.at("Description")},
                              {"Price", JsonObject{{"Type", 1}, {"Value", race.at("Fee")}}},
                              {"JoinState", isIn ? 0 : -1},
                              {"Prizes", RacePrizes(race)},
                              {"BucketState", static_cast<int>(ShownState(bucket))}});
    events.push_back(std::move(event));
  }
  return events;
}

// Every refresh of a client asks for the details of each listed event, joined or not; one without a bucket has nobody
// in it yet. A search that found nobody has no bucket to show: every request for it is refused until the player joins
// again, whether a background refresh or the opened event asks first, so that the client tells its player that no
// opponent came. The list meanwhile shows the event as never joined.
JsonValue Races::Details(const Request& request) {
  // Refuses an unknown id before `BucketOf` could create a bucket for it. `Join` and `Claim` keep
  // the same order.
  const auto& race = Race(AsInt(request.Body));
  auto& bucket = BucketOf(request.User(), AsInt(request.Body));
  if (bucket.Now == State::Expired) throw Refusal(404, "the search found nobody");

  JsonArray users;
  for (const auto& member : bucket.Members) {
    // The rank is one more than the number of members ahead. Level scores go by place in the
    // vector, which the addresses give: scores 3, 5, 3 get ranks 2, 1, 3.
    const auto ahead = std::ranges::count_if(bucket.Members, [&member](const Member& other) {
      return other.Score > member.Score || (other.Score == member.Score && &other < &member);
    });
    users.emplace_back(JsonObject{{"UserId", member.Who->Id},
                                  {"Username", member.Who->Name.empty() ? "Guest_" + member.Who->Id : member.Who->Name},
                                  {"Rank", ahead + 1},
                                  {"Score", member.Score},
                                  {"AvatarID", member.Who->Equipped.Avatar},
                                  {"Trophy", member.Who->Trophy}});
  }
  JsonValue details = CommonRecord(bucket);
  Overlay(details, JsonObject{{"Id", bucket.RaceId},
                              {"BucketID", 1},
                              {"Users", std::move(users)},
                              {"Winner", bucket.Winner ? JsonValue(bucket.Winner->Id) : JsonValue()},
                              {"LiveOpsGoal", race.at("Goal")},
                              {"Description", "LiveOps/Mission"},
                              {"MetaData", serialize(JsonObject{{"Tag", race.at("Suit")}})},
                              {"IsEligible", true},
                              {"State", static_cast<int>(ShownState(bucket))}});
  // A client opens an ended race at every refresh, so a loss is told once; a win stays until it is claimed.
  if (bucket.Now == State::End && bucket.Winner != bucket.User) Release(bucket, State::Non);
  // Built before the release, which clears the members and the winner, so a lost race is still
  // shown in full this once.
  return details;
}

JsonValue Races::Join(const Request& request) {
  const auto& race = Race(AsInt(request.Body));
  auto& user = request.User();
  auto& bucket = BucketOf(user, AsInt(request.Body));
  const int fee = AsInt(race.at("Fee"));
  // A won race that is not yet claimed is in `End` and blocks a new one.
  const bool isFree = bucket.Now == State::Non || bucket.Now == State::Claimed || bucket.Now == State::Expired;
  const bool joins = isFree && bucket.RejoinAt <= _world.Now() && _world.Now() < EndOf(race) && user.Coins >= fee;
  if (joins) {
    user.Coins -= fee;
    bucket.Now = State::WaitToStart;
    // The fee is captured by value, so a refund equals what was paid even if the content changes
    // meanwhile. `Deadline` times the search now and the race later.
    bucket.Deadline =
        _world.Time.After(SecondsOf(race, "SearchSeconds"), [this, &bucket, fee] { EndSearch(bucket, fee); });
  }
  // A user who may not join gets `Joined` false, not an error.
  return JsonObject{{"Joined", joins}};
}

JsonValue Races::Claim(const Request& request) {
  const auto& race = Race(AsInt(request.Body));
  auto& bucket = BucketOf(request.User(), AsInt(request.Body));
  // A repeated claim gets the same answer but no second celebration.
  if (bucket.Now == State::Claimed) return RacePrizes(race);
  if (bucket.Now != State::End || bucket.Winner != bucket.User) throw Refusal(400, "nothing to claim");

  // Comes after the winner has been checked, because it clears the winner. It also starts the rest
  // time.
  Release(bucket, State::Claimed);
  // The same new number goes into the celebration and its coins, which ties them together.
  const auto group = ++_lastPrizeGroup;
  const JsonObject coins{{"prizeId", group}, {"prizeType", 0}, {"icon", "Coin"}, {"amount", race.at("Prize")}};
  _shop.Celebrate(request.User(), JsonObject{{"celebrationReason", 3},
                                             {"celebrateType", 1},
                                             {"message", ""},
                                             {"tittle", "LiveOps/Won"},
                                             {"prizeGroupId", group},
                                             {"celebrateMetas", JsonArray(1, coins)}});
  return RacePrizes(race);
}

void Races::EndSearch(Bucket& bucket, int fee) {
  // The content decides whether a search succeeds.
  if (Race(bucket.RaceId).at("FindsOpponents").as_bool()) {
    Start(bucket);
    return PushState(bucket, State::Running);
  }
  auto& user = *bucket.User;
  bucket.Now = State::Expired;
  if (fee > 0) {
    // Pushed before the coins are returned, because it reports the balance without them. With 500
    // coins and a fee of 100 it says 100 and 500, and the user then has 600.
    _events.Push(user.Id, PushKind::LiveOpsRefund, JsonObject{{"RefundAmount", fee}, {"UserBeforeCoin", user.Coins}});
    user.Coins += fee;
  }
  // The push says `Expired`, although `ShownState` gives `Non` for the same bucket. No rest time
  // is set, so the user may search again at once.
  PushState(bucket, State::Expired);
}

void Races::Start(Bucket& bucket) {
  const auto& race = Race(bucket.RaceId);
  auto bots = _world.Accounts.Where(&Account::IsBot);
  // The user is member 0, the place that `OnHandWon` scores. Old members and their points are
  // dropped.
  bucket.Members = {{bucket.User}};
  // Stops at five members. A drawn bot leaves the local list so that it cannot be drawn twice,
  // which takes at least four bot accounts.
  while (bucket.Members.size() <= BotsInARace) {
    const auto bot = bots.begin() + _world.Pick(bots.size());
    bucket.Members.push_back({*bot});
    bots.erase(bot);
  }
  bucket.Now = State::Running;
  bucket.Winner = nullptr;
  bucket.EndsAt = _world.Now() + SecondsOf(race, "RaceSeconds");
  // When time runs out nobody wins, not even the leader.
  bucket.Deadline = _world.Time.After(SecondsOf(race, "RaceSeconds"), [this, &bucket] { Finish(bucket, nullptr); });
  bucket.BotPoints = _world.Time.Every(SecondsOf(race, "BotPointSeconds"), [this, &bucket] {
    // Adding 1 to a pick from 0 to 3 gives members 1 to 4, so the user gets no points from this
    // timer.
    AddPoints(bucket, 1 + static_cast<std::size_t>(_world.Pick(BotsInARace)), 1);
  });
}

void Races::AddPoints(Bucket& bucket, std::size_t member, int points) {
  // Points that arrive after the end are ignored, so the winner cannot change.
  if (bucket.Now != State::Running) return;
  auto& scorer = bucket.Members.at(member);
  scorer.Score += points;
  // The first to reach the goal ends the race at once, within this call.
  if (scorer.Score >= AsInt(Race(bucket.RaceId).at("Goal"))) Finish(bucket, scorer.Who);
}

void Races::Finish(Bucket& bucket, const Account* winner) {
  // Both timers have to stop: the deadline would otherwise end the race again without a winner,
  // and the bots' timer would keep running.
  bucket.Deadline.Stop();
  bucket.BotPoints.Stop();
  bucket.Now = State::End;
  bucket.Winner = winner;
  // An early win moves the end forward to now, so the client does not show the planned one.
  bucket.EndsAt = _world.Now();
  PushState(bucket, State::End);
}

void Races::Release(Bucket& bucket, State state) {
  bucket.Now = state;
  bucket.Members.clear();
  bucket.Winner = nullptr;
  // The rest is counted from the release, not from the end of the race, so a late claim also
  // delays the next join.
  bucket.RejoinAt = _world.Now() + SecondsOf(Race(bucket.RaceId), "RestSeconds");
}

void Races::PushState(const Bucket& bucket, State state) {
  const JsonObject change{{"Type", Race(bucket.RaceId).at("Type")},
                          {"ID", bucket.RaceId},
                          {"State", static_cast<int>(state)},
                          {"Winner", bucket.Winner ? JsonValue(bucket.Winner->Id) : JsonValue()}};
  // The change travels as JSON text inside the JSON of the push.
  _events.Push(bucket.User->Id, PushKind::LiveOpsEvent, JsonObject{{"Type", 1}, {"Data", serialize(change)}});
}

void Races::OnHandWon(Account& user, const RoomSetup& room, int trump) {
  if (room.SinglePlayer) return;
  for (auto& [key, bucket] : _buckets) {
    // The buckets of all users share one map, hence the test for the owner. Several running races
    // on the same suit each get the point.
    if (bucket.User != &user || bucket.Now != State::Running || Race(bucket.RaceId).at("Suit") != trump) continue;
    // Sent before the point is added, since that may finish the race and push its end; the client
    // so hears of the point first.
    _events.Push(user.Id, PushKind::SpecificLiveOpsScore, JsonObject{{"TrumpSuit", trump}, {"Score", 1}});
    AddPoints(bucket, 0, 1);
  }
}

}  // namespace zelmora::standin
