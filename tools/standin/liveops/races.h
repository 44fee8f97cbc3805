#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standin/matchmaking/match_ledger.h"
#include "standin/shop/shop.h"

namespace zelmora::standin {

/// The races of the content's "Races". Whoever joins one gets a bucket of their own with four bots, and scores a point
/// for each online hand won with the race's suit as trump. The winner is paid through a celebration.
class Races {
 public:
  Races(World& world, EventHub& events, MatchLedger& results, Shop& shop);

  /// Puts the user into a running bucket, without a fee, a search or a push. The scores are the user's and then the
  /// bots'.
  void Seat(Account& user, int raceId, const std::vector<int>& scores = {});
  /// Adds to the score of a member of the user's bucket: 0 is the user, 1 to 4 are the bots.
  void Score(Account& user, int raceId, std::size_t member, int points);

 private:
  enum class State { Non, WaitToStart, Running, End, Claimed, Expired };

  struct Member {
    const Account* Who;
    int Score = 0;
  };

  /// One person's latest go at one race.
  struct Bucket {
    Account* User = nullptr;
    int RaceId = 0;
    State Now = State::Non;
    std::vector<Member> Members{};
    const Account* Winner = nullptr;
    platform::UtcTime EndsAt{};
    platform::UtcTime RejoinAt{};
    platform::Timer Deadline{};
    platform::Timer BotPoints{};
  };

  JsonValue List(const Request& request);
  JsonValue Details(const Request& request);
  JsonValue Join(const Request& request);
  JsonValue Claim(const Request& request);

  /// Throws `Refusal` when there is no such race.
  const JsonValue& Race(int id) const;
  Bucket& BucketOf(Account& user, int raceId);
  platform::UtcTime EndOf(const JsonValue& race) const;
  /// What the list and the details both say of a race.
  /// Searching or seated; a bucket that was left behind shows as never joined.
  static bool IsIn(const Bucket& bucket);
  static State ShownState(const Bucket& bucket);
  JsonObject CommonRecord(const Bucket& bucket) const;

  void EndSearch(Bucket& bucket, int fee);
  void Start(Bucket& bucket);
  void AddPoints(Bucket& bucket, std::size_t member, int points);
  void Finish(Bucket& bucket, const Account* winner);
  /// Lets the person go, who may join again after a rest.
  void Release(Bucket& bucket, State state);
  void PushState(const Bucket& bucket, State state);
  void OnHandWon(Account& user, const RoomSetup& room, int trump);

  World& _world;
  EventHub& _events;
  Shop& _shop;
  platform::UtcTime _openedAt = _world.Time.UtcNow();
  std::map<std::pair<std::string, int>, Bucket> _buckets;
  std::int64_t _lastPrizeGroup = 1'000'000;
};

}  // namespace zelmora::standin
