/*
 * Checks the rules that the records apply beyond plain copying: how JSON with null, absent or
 * oddly cased members is read, and how small calculations treat their limits. Most tests parse a
 * short JSON text or fill a record by hand, then compare single members. None needs a server or an
 * event loop.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "records/basic_user_info.h"
#include "records/init_data.h"
#include "records/match_result.h"
#include "records/matchmaking.h"

namespace zelmora::records {
namespace {

// An offer counts by being present, so an amount of 0 promotes while null does not. An explicit
// flag outranks the offer: false wins over an amount of 5. Member names are matched without regard
// to case.
TEST(Records, AStoreItemIsPromotedByItsOfferUnlessTheServerSaysOtherwise) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"PromotionAmount":null,"PromotionPrice":null})", false},
      {R"({"PromotionAmount":0})", true},
      {R"({"promotionPrice":900})", true},
      {R"({"promoted":false,"PromotionAmount":5})", false},
      {R"({"Promoted":true})", true},
  };
  for (const auto& [text, promoted] : cases) EXPECT_EQ(FromJson<StoreItemDto>(text).Promoted, promoted) << text;
}

// Null leaves the table unset, while an empty array is a table without rows; code that merges the
// two would lose the difference. Null elements of a list are dropped, so [null,{}] yields one
// entry.
TEST(Records, AnUnchangedLevelTableDiffersFromAnEmptyOne) {
  const auto data = FromJson<GameInitDataVM>(R"({"TrophyLeagues":null,"XpLevels":[],"CelebrateDtos":[null,{}]})");
  EXPECT_FALSE(data.TrophyLeagues);
  EXPECT_TRUE(data.XpLevels);
  ASSERT_EQ(data.CelebrateDtos.size(), 1U);
  EXPECT_TRUE(data.CelebrateDtos.front());
}

// A member that both base and derived record know must be written once, since a repeated key in
// JSON leaves its value to the reader.
TEST(Records, ADerivedMemberTakesThePlaceOfTheInheritedOne) {
  const auto row = FromJson<LocalLeaderboardUserDTO>(R"({"Trophy":null,"Wins":3,"Rank":2})");
  EXPECT_EQ(row.Trophy, std::nullopt);
  EXPECT_EQ(row.Wins, 3);
  EXPECT_EQ(row.Rank, 2);
  EXPECT_EQ(ToJson(row).count("\"Wins\""), 1);
}

// The trailing underscore exists because C++ reserves these words; it must not reach the wire.
TEST(Records, ReservedWordsKeepTheirWireNames) {
  EXPECT_EQ(EnumName(LeaderboardType::default_), u"default");
  EXPECT_EQ(EnumName(TrophyActionType::NULL_), u"NULL");
}

// The rows fit a band of offset + 1 points. With offset 9, -15 falls in band -10, because integer
// division truncates; rounding down would give -20. For -1 that width would be zero and for the
// largest int it would overflow, so both expect band 0.
TEST(Matchmaking, RatingBandsRoundTowardZero) {
  const struct {
    int Offset, Rating, Band;
  } cases[] = {{9, 9, 0}, {9, 10, 10}, {9, -5, 0}, {9, -15, -10}, {-1, 7, 0}, {std::numeric_limits<int>::max(), 7, 0}};
  for (const auto& test : cases) {
    MatchMakingOptions options;
    options.offset = test.Offset;
    EXPECT_EQ(options.GetGroupNumber(test.Rating), test.Band);
  }
}

// The due moment itself is included. A count of 3 against the planned 2 refuses the bot however
// late it is.
TEST(Matchmaking, APlannedBotJoinsWhenDueAndThereIsRoom) {
  const PlannedBot bot{DateTime::Min() + 1h, 2, u"bot-1"_s};
  EXPECT_TRUE(bot.CanApply(2, bot.due));
  EXPECT_FALSE(bot.CanApply(2, bot.due - 1ms));
  EXPECT_FALSE(bot.CanApply(3, bot.due + 1h));
}

// Taking a seat over prefixes the user's id, and giving it back restores the id, but IsBot stays
// true from then on. JoinedAsBot tells such a seat from one that was a bot from the start.
TEST(BasicUserInfo, ASeatThatABotTookStaysConverted) {
  EXPECT_TRUE(BasicUserInfo(u"bot-7"_s, 0, 0).JoinedAsBot());

  BasicUserInfo seat(u"sara"_s, 1, 50);
  EXPECT_FALSE(seat.IsBot());
  seat.SetBot(true);
  EXPECT_EQ(seat.UserId(), u"bot-sara");
  EXPECT_EQ(seat.UserState(), PlayerState::Connected);
  seat.SetBot(false);
  EXPECT_EQ(seat.UserId(), u"sara");
  EXPECT_TRUE(seat.IsBot());
  EXPECT_FALSE(seat.JoinedAsBot());
}

TEST(HokmAnimationSettings, UnusableValuesFallBackOneByOne) {
  auto settings = FromJson<HokmAnimationSettings>(R"({"DealBatchIntervalMs":0,"DealCardSpinDurationMs":-1,
      "PlayerRoundWinReturnDelayMs":null,"TrumpSelectionMotifInitialRotationDegrees":-30})");
  // JSON has no way to write NaN, so it is set by hand.
  settings.HandCardArrangeMsPerPixel = std::numeric_limits<float>::quiet_NaN();

  const auto resolved = HokmAnimationSettings::Resolve(settings);
  // Zero is a usable duration and is kept, while negative, null and NaN values each take their own
  // default. An angle may be negative, so -30 stands and only a value that is not finite falls
  // back to 45.
  EXPECT_EQ(resolved.DealBatchIntervalMs, 0);
  EXPECT_EQ(resolved.DealCardSpinDurationMs, 500);
  EXPECT_EQ(resolved.PlayerRoundWinReturnDelayMs, 500);
  EXPECT_EQ(resolved.HandCardArrangeMsPerPixel, 0.8F);
  EXPECT_EQ(resolved.TrumpSelectionMotifInitialRotationDegrees, -30.0F);

  settings.TrumpSelectionMotifInitialRotationDegrees = std::numeric_limits<float>::infinity();
  EXPECT_EQ(HokmAnimationSettings::Resolve(settings).TrumpSelectionMotifInitialRotationDegrees, 45.0F);
}

}  // namespace
}  // namespace zelmora::records
