/*
 * Checks two rules of a race event through plain records: which state its button takes at a given
 * moment, and how many coins a rank wins. Both are computed from the record passed in, with the
 * time as an argument, so no clock has to run.
 */
#include "liveops/events/race_rules.h"

#include <gtest/gtest.h>

#include "liveops/events/buttons/live_ops_button.h"

namespace zelmora::liveops {
namespace {

using records::BucketState;

TEST(RaceRules, TheButtonFollowsTheRecord) {
  using enum LiveOpsButtonState;
  const DateTime now = ManualClock::DefaultStart;
  struct Case {
    bool CanJoin;
    int JoinState;
    BucketState Bucket;
    std::optional<DateTime> BucketEnd;
    LiveOpsButtonState Expected;
  };
  // A bucket that ends exactly now is already over, while one second more keeps it Running. With
  // no end date a joined player is offered to join, even where CanJoin is false.
  const std::vector<Case> cases{
      {false, -1, BucketState::Running, {}, Disable},      {true, -1, BucketState::WaitToStart, {}, WantToJoin},
      {true, 2, BucketState::WaitToStart, {}, Searching},  {true, 2, BucketState::Running, {}, WantToJoin},
      {true, 2, BucketState::Running, now, WantToJoin},    {true, 2, BucketState::Running, now + 1s, Running},
      {true, 2, BucketState::End, now + 1s, WantToJoin},   {false, 2, BucketState::Running, {}, WantToJoin},
      {false, 2, BucketState::Running, now + 1s, Disable},
  };
  for (const auto& given : cases) {
    const records::ActiveLiveOpsDTO event{.CanJoinToAny = given.CanJoin,
                                          .JoinState = given.JoinState,
                                          .BucketEndDate = given.BucketEnd,
                                          .BucketState = given.Bucket};
    EXPECT_EQ(ButtonStateOf(event, now), given.Expected) << "case " << &given - cases.data();
  }
}

TEST(RaceRules, APrizeIsAllTheCoinsOfItsRank) {
  using enum records::PrizeMetaTypes;
  constexpr int Most = std::numeric_limits<int>::max();
  // Rank 1 gets 500 + 200 = 700, without the 50 of the other type. For rank 2 the sum would pass
  // the largest int, so it stays there instead of wrapping round.
  const records::ActiveLiveOpsDTO event{
      .Prizes = {{Coin, 500, 1}, {Coin, 200, 1}, {Cheap, 50, 1}, {Coin, Most, 2}, {Coin, 1, 2}}};
  EXPECT_EQ(CoinPrizeOf(event, 1), 700);
  EXPECT_EQ(CoinPrizeOf(event, 2), Most);
  EXPECT_EQ(CoinPrizeOf(event, 3), 0);
}

}  // namespace
}  // namespace zelmora::liveops
