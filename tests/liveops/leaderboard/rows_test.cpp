/*
 * Checks which rows appear below the leaderboard's top list and how far the list scrolls to show a
 * given row. The boards use a user's rank as the id as well, so the local player is picked by
 * passing the own rank as text.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "liveops/leaderboard/league/rows_below_top.h"
#include "liveops/leaderboard/scroll/leaderboard_fast_scroll_handler.h"

namespace zelmora::liveops {
namespace {

QString IdOfRank(int rank) {
  return QString::number(rank);
}

// The two lists overlap when the own rank is close to the top: with 50 top users and own rank 51
// the neighbours are 49 to 53, so 49 and 50 are in both.
records::HokmLeaderboard BoardAround(int topCount, int ownRank) {
  records::HokmLeaderboard board;
  for (int rank = 1; rank <= topCount; ++rank) board.TopUsers.push_back({.UserId = IdOfRank(rank), .Rank = rank});
  for (int rank = ownRank - 2; rank <= ownRank + 2; ++rank) {
    board.LocalNeighborsUsers.push_back({.UserId = IdOfRank(rank), .Rank = rank});
  }
  return board;
}

TEST(RowsBelowTop, FillersAndUnlistedNeighboursLeadDownToThePlayer) {
  // Own rank 60 gives fillers 51 to 55 and then neighbours 58 to 62. At rank 150 the fillers stop
  // at 47, since only 47 of the 50 top users rank below third.
  const struct {
    int TopCount, OwnRank, Fillers, FirstNeighbour;
  } cases[] = {{50, 51, 0, 51},   {50, 52, 0, 51},    {50, 55, 0, 53}, {50, 56, 1, 54}, {50, 60, 5, 58},
               {50, 100, 45, 98}, {50, 150, 47, 148}, {2, 40, 0, 38},  {0, 9, 0, 7}};
  for (const auto& [topCount, ownRank, fillers, firstNeighbour] : cases) {
    SCOPED_TRACE(ownRank);
    const auto rows = RowsBelowTop(BoardAround(topCount, ownRank), IdOfRank(ownRank));
    ASSERT_EQ(std::ssize(rows), fillers + ownRank + 3 - firstNeighbour);

    std::set<std::int64_t> copied;
    for (int index = 0; const auto& row : rows) {
      const bool isFiller = index < fillers;
      EXPECT_EQ(row.IsFakeUser, isFiller);
      EXPECT_EQ(row.Rank, isFiller ? topCount + 1 + index : firstNeighbour + index - fillers);
      EXPECT_EQ(row.IsLocalPlayer, !isFiller && row.Rank == ownRank);
      if (isFiller && row.User.Rank > 3) copied.insert(row.User.Rank);
      ++index;
    }
    EXPECT_EQ(std::ssize(copied), fillers) << "each filler is another player, and none of the best three";
  }
}

TEST(RowsBelowTop, ThereAreNoneForAListedOrAnUnknownPlayer) {
  EXPECT_TRUE(RowsBelowTop(BoardAround(50, 50), IdOfRank(50)).empty());
  EXPECT_TRUE(RowsBelowTop(BoardAround(50, 60), u"nobody"_s).empty());
}

TEST(ScrollPosition, CentresTheRowAsFarAsTheListAllows) {
  // Rows of 90 with gaps of 10 put the centre of row 12 at 1245. Less half the 490 viewport that
  // is 1000 of the 2000 that can scroll, hence 0.5, where 1 is the top.
  const struct {
    int Index;
    double Content, Position;
  } cases[] = {{0, 2490, 1}, {12, 2490, 0.5}, {24, 2490, 0}, {2, 490, 1}, {4, 490, 1}, {3, 400, 1}};
  for (const auto& [index, content, position] : cases) {
    EXPECT_DOUBLE_EQ(GetScrollNormalizedPos(index, 90, 10, content, 490), position) << index << " of " << content;
  }
}

}  // namespace
}  // namespace zelmora::liveops
