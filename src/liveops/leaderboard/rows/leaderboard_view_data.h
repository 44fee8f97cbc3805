#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "records/leaderboard.h"

namespace zelmora::liveops {

/// What one row of a leaderboard shows.
struct LeaderboardViewData {
  records::LeaderBoardUser User;
  std::int64_t Rank = 0;
  bool IsLocalPlayer = false;
  /// A copy of a top player under a made-up rank, which only fills the way down to the player's own row.
  bool IsFakeUser = false;
};

/// One row for each user, under the user's own rank.
[[nodiscard]] std::vector<LeaderboardViewData> RowsOf(std::span<const records::LeaderBoardUser> users,
                                                      const QString& localUserId);

}  // namespace zelmora::liveops
