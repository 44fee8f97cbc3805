/*
 * Runs a private trophy contest against bots for each user. A bucket is made at the user's first
 * request, and its later stages are scheduled at that moment; the timers then move it on through
 * `Enter`. Ranking and claiming both work out the standings afresh from the user's trophies and
 * the content's terms. An expired bucket stays until the next sign-in replaces it.
 */
#include "standin/liveops/buckets.h"

#include <algorithm>
#include <chrono>

namespace zelmora::standin {

namespace {

constexpr int CoinPrizeType = 1;

JsonArray PrizeTable(const JsonArray& coinsByRank) {
  JsonArray table;
  for (const auto& coins : coinsByRank) {
    JsonArray items;
    items.emplace_back(JsonObject{{"Type", CoinPrizeType}, {"Icon", ""}, {"Data", std::to_string(AsInt(coins))}});
    // The size is read before the row is added, so the first amount is for rank 1.
    table.emplace_back(JsonObject{{"ForRank", table.size() + 1}, {"Prizes", std::move(items)}});
  }
  return table;
}

}  // namespace

Buckets::Buckets(World& world, EventHub& events) : _world(world), _events(events) {
  const RouteTable routes(world.Routes, this);
  routes.Call("GetUserLLBRanking", R"("")", &Buckets::Ranking);
  routes.Call("ClaimLLBReward", R"("")", &Buckets::Claim);
}

JsonObject Buckets::RecordAtSignIn(Account& user) {
  // `Expired` is the last stage to be scheduled, and the timers need the entry to exist, so it is
  // not erased earlier. `BucketOf` then opens a new one.
  if (BucketOf(user).Stage == State::Expired) _buckets.erase(user.Id);
  return Record(BucketOf(user));
}

Buckets::Bucket& Buckets::BucketOf(Account& user) {
  const auto [entry, isNew] = _buckets.try_emplace(user.Id, Bucket{.CreatedAt = _world.Now()});
  Bucket& bucket = entry->second;
  // Only a new bucket gets timers; scheduling again would run its stages twice.
  if (!isNew) return bucket;

  // The waits add up over the three calls, so their order matters. With waits of 0, 60 and 30
  // seconds the bucket starts at once, ends after 60 and expires after 90.
  std::chrono::seconds delay{};
  const auto schedule = [&](State state, std::string_view wait) {
    delay += std::chrono::seconds(AsInt(Term(wait)));
    if (delay.count() == 0) {
      // Entered directly, so that the answer now being built already shows the stage. No push is
      // sent for it.
      Enter(user, state);
    } else {
      // The timer keeps a reference to the account, which must outlive it. The stage changes
      // before the push goes out.
      _world.Later(delay, [this, &user, state] {
        Enter(user, state);
        if (!Term("pushesChanges").as_bool()) return;
        _events.Push(user.Id, PushKind::LocalLeaderBoardStateChange, JsonObject{{"State", static_cast<int>(state)}});
      });
    }
    return bucket.CreatedAt + delay;
  };
  bucket.StartedAt = schedule(State::Started, "startsInSeconds");
  bucket.EndTime = schedule(State::Ended, "runsSeconds");
  bucket.ExpirationTime = schedule(State::Expired, "claimSeconds");
  return bucket;
}

void Buckets::Enter(Account& user, State state) {
  Bucket& bucket = _buckets.at(user.Id);
  bucket.Stage = state;
  if (state == State::Started) bucket.TrophiesAtStart = user.Trophy;
  // Freezes the score: 120 trophies at the start and 150 now give 30, whatever is won later. It
  // may be negative here; `Standings` raises it to 0.
  if (state == State::Ended) bucket.FinalScore = user.Trophy - bucket.TrophiesAtStart;
}

JsonValue Buckets::Ranking(const Request& request) {
  const Bucket& bucket = BucketOf(request.User());
  auto board = BoardOf(Standings(request.User(), bucket), request.User(), bucket.EndTime);
  board["Prize"] = PrizeTable(Term("prizes").as_array());
  return JsonObject{{"HokmLeaderboard", std::move(board)},
                    {"LeaderboardErnedPrizes", Earned(request.User(), bucket)},
                    {"BucketData", Record(bucket)}};
}

JsonValue Buckets::Claim(const Request& request) {
  Bucket& bucket = BucketOf(request.User());
  // Worked out before `IsClaimed` is set, because a claimed bucket earns nothing. A second claim
  // thus adds no coins and answers `IsConsume` false.
  const JsonValue earned = Earned(request.User(), bucket);
  if (!earned.is_null()) {
    bucket.IsClaimed = true;
    request.User().Coins += AsInt(earned.at("coins"));
  }
  return JsonObject{{"message", ""}, {"IsConsume", !earned.is_null()}};
}

JsonObject Buckets::Record(const Bucket& bucket) const {
  // The bots and the user. A bucket is full from the start, so both capacities are the same.
  const auto players = Term("botTrophies").as_array().size() + 1;
  return {{"bucketStateDto", static_cast<int>(bucket.Stage)},
          {"ExpirationTime", DateText(bucket.ExpirationTime)},
          {"EndTime", DateText(bucket.EndTime)},
          {"CreatedAt", DateText(bucket.CreatedAt)},
          {"StartedAt", DateText(bucket.StartedAt)},
          {"MaxCapacity", players},
          {"MinCapacity", players},
          {"IsActive", bucket.Stage != State::Expired},
          {"IsStarted", bucket.Stage != State::Active}};
}

std::vector<Standing> Buckets::Standings(const Account& user, const Bucket& bucket) const {
  // Before the start `TrophiesAtStart` is still 0, and the difference would count the user's whole
  // total.
  const int gained = bucket.Stage == State::Active ? 0 : user.Trophy - bucket.TrophiesAtStart;
  // The user goes in first and so stays ahead of a bot with equal trophies.
  std::vector<Standing> standings{{&user, std::max(0, bucket.FinalScore.value_or(gained))}};
  for (const auto& trophies : Term("botTrophies").as_array()) {
    // The list already holds the user, so the bots are numbered from "bot-1".
    standings.push_back({&_world.Accounts.Get("bot-" + std::to_string(standings.size())), AsInt(trophies)});
  }
  return standings;
}

JsonValue Buckets::Earned(const Account& user, const Bucket& bucket) const {
  if (bucket.Stage != State::Ended || bucket.IsClaimed) return nullptr;
  auto standings = Standings(user, bucket);
  const int rank = Rank(standings, user);
  // Ranks past the end of the prize list win nothing: with three prizes, rank 4 looks up index 3
  // and finds none.
  const auto* coins = Term("prizes").as_array().if_contains(static_cast<std::size_t>(rank - 1));
  if (!coins) return nullptr;
  return JsonObject{{"message", ""}, {"coins", *coins}, {"rank", rank}};
}

}  // namespace zelmora::standin
