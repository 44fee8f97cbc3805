/*
 * Copies users into rows in the order given, taking each rank from the user and not from the
 * position, so a trimmed list keeps its ranks.
 */
#include "liveops/leaderboard/rows/leaderboard_view_data.h"

namespace zelmora::liveops {

std::vector<LeaderboardViewData> RowsOf(std::span<const records::LeaderBoardUser> users, const QString& localUserId) {
  std::vector<LeaderboardViewData> rows;
  rows.reserve(users.size());
  for (const auto& user : users) {
    rows.push_back({.User = user, .Rank = user.Rank, .IsLocalPlayer = user.UserId == localUserId});
  }
  return rows;
}

}  // namespace zelmora::liveops
