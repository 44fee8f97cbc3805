#pragma once

#include <limits>

#include "standin/liveops/buckets.h"
#include "standin/server/world.h"

namespace zelmora::standin {

/// The league leaderboards, the event buckets and room events.
class LiveOps {
 public:
  LiveOps(World& world, EventHub& events);

  /// A `BucketDTO`.
  JsonObject BucketRecord(Account& user) { return _buckets.RecordAtSignIn(user); }

 private:
  JsonValue LeagueBoard(const Request& request);
  JsonValue TopPlayers(const Request& request);

  /// A `HokmLeaderboard` of everybody who has at most `mostTrophies`, and of `user`.
  JsonObject Board(const Account& user, int mostTrophies = std::numeric_limits<int>::max());

  World& _world;
  Buckets _buckets;
};

}  // namespace zelmora::standin
