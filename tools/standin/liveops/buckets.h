#pragma once

#include <map>
#include <optional>
#include <string>

#include "standin/events/event_hub.h"
#include "standin/liveops/board_rows.h"
#include "standin/server/world.h"

namespace zelmora::standin {

/// The event buckets. At their first request each person gets one among bots, on the terms of the content's "Bucket",
/// and scores the trophies that they gain while it runs. Once it has expired, the next sign-in opens another.
class Buckets {
 public:
  Buckets(World& world, EventHub& events);

  /// The `BucketDTO` for the init data.
  JsonObject RecordAtSignIn(Account& user);

 private:
  enum class State { Active = 1, Started, Ended, Expired };

  struct Bucket {
    platform::UtcTime CreatedAt{};
    platform::UtcTime StartedAt{};
    platform::UtcTime EndTime{};
    platform::UtcTime ExpirationTime{};
    State Stage = State::Active;
    int TrophiesAtStart = 0;
    std::optional<int> FinalScore{};
    bool IsClaimed = false;
  };

  Bucket& BucketOf(Account& user);
  void Enter(Account& user, State state);
  JsonValue Ranking(const Request& request);
  JsonValue Claim(const Request& request);

  JsonObject Record(const Bucket& bucket) const;
  std::vector<Standing> Standings(const Account& user, const Bucket& bucket) const;
  /// The `LLBClaimReward` that waits for the user, or null.
  JsonValue Earned(const Account& user, const Bucket& bucket) const;
  const JsonValue& Term(std::string_view name) const { return _world.Content["Bucket"].at(name); }

  World& _world;
  EventHub& _events;
  std::map<std::string, Bucket> _buckets;
};

}  // namespace zelmora::standin
