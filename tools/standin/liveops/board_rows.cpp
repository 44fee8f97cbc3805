/*
 * Sorts standings and turns them into leaderboard rows. `BoardOf` ranks its own copy of the list
 * once, then cuts the top, the user's own row and the neighbours out of that same order, so the
 * three parts agree.
 */
#include "standin/liveops/board_rows.h"

#include <algorithm>

namespace zelmora::standin {

namespace {

constexpr int TopListSize = 50;
constexpr int NeighboursEachSide = 2;

JsonArray RowsOfRanks(const std::vector<Standing>& standings, int first, int last) {
  JsonArray rows;
  // Ranks beyond either end are cut off. For rank 1 the neighbours asked for are -1 to 3, which
  // gives rows 1 to 3.
  for (int rank = std::max(first, 1); rank <= std::min(last, static_cast<int>(standings.size())); ++rank) {
    const auto& [player, trophies] = standings[static_cast<std::size_t>(rank - 1)];
    rows.emplace_back(JsonObject{{"UserId", player->Id},
                                 {"Name", player->Name},
                                 {"XpAmoumt", player->Xp},
                                 {"AvatarId", player->Equipped.Avatar},
                                 {"Value", trophies},
                                 {"Rank", rank},
                                 {"Trophy", trophies},
                                 {"Wins", player->Wins}});
  }
  return rows;
}

}  // namespace

int Rank(std::vector<Standing>& standings, const Account& user) {
  std::ranges::stable_sort(standings, std::greater(), &Standing::Trophies);
  // The user is found by address, not by id, so `standings` must point to this very account
  // object.
  return static_cast<int>(std::ranges::find(standings, &user, &Standing::Player) - standings.begin()) + 1;
}

JsonObject BoardOf(std::vector<Standing> standings, const Account& user, platform::UtcTime end) {
  // This also sorts the list, so it must come before the rows are cut. If the user were missing,
  // `at(0)` below would throw.
  const int rank = Rank(standings, user);
  return {{"NextReset", DateText(end)},
          {"EndDate", DateText(end)},
          {"TopUsers", RowsOfRanks(standings, 1, TopListSize)},
          {"CurrentUser", RowsOfRanks(standings, rank, rank).at(0)},
          {"LocalNeighborsUsers", RowsOfRanks(standings, rank - NeighboursEachSide, rank + NeighboursEachSide)}};
}

}  // namespace zelmora::standin
