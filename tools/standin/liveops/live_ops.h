#pragma once

#include <limits>

#include "standin/server/world.h"

namespace zelmora::standin {

/// Leaderboards, the event bucket, races and room events. No race and no bucket is running.
class LiveOps {
 public:
  explicit LiveOps(World& world);

  /// A `BucketDTO`.
  JsonObject BucketRecord(const Account& user) const;

 private:
  JsonValue LeagueBoard(const Request& request);
  JsonValue BucketBoard(const Request& request);
  JsonValue TopPlayers(const Request& request);

  /// A `HokmLeaderboard` of everybody who has at most `mostTrophies`, and of `user`.
  JsonObject Board(const Account& user, int mostTrophies = std::numeric_limits<int>::max());

  World& _world;
};

}  // namespace zelmora::standin
