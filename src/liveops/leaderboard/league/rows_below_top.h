#pragma once

#include "liveops/leaderboard/rows/leaderboard_view_data.h"

namespace zelmora::liveops {

/// The rows that lead from the top list down to a player who is not in it: shuffled copies of top players under the
/// ranks that follow, then those of the player's neighbours who are not listed already. None for a player who is in the
/// top list, or not among the neighbours.
[[nodiscard]] std::vector<LeaderboardViewData> RowsBelowTop(const records::HokmLeaderboard& board,
                                                            const QString& localUserId);

}  // namespace zelmora::liveops
