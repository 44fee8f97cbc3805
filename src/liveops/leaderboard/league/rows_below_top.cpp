/*
 * Builds the rows between the end of the top list and a player who ranks below it. Shuffled copies
 * of top players come first, then the player's neighbours, leaving out those already listed.
 */
#include "liveops/leaderboard/league/rows_below_top.h"

#include <algorithm>

#include "core/util/extensions.h"
#include "core/util/generic_tools.h"

namespace zelmora::liveops {
namespace {

using records::LeaderBoardUser;

/// The best players are too well known to appear twice.
constexpr std::int64_t NeverCopied = 3;

/// How many of the top players, from the first, the fillers are drawn from.
std::int64_t GetFakeLeaderboardsCount(std::int64_t rank, std::int64_t topCount, std::int64_t neighboursAbove) {
  if (rank <= topCount) return 0;
  // With 100 listed, rank 130 and 5 neighbours above, the result is 25; beyond rank 200 it is 100.
  // It never exceeds the top list, but can be negative close below it, as rank 102 gives -3.
  return rank > 2 * topCount ? topCount : rank - topCount - neighboursAbove;
}

std::vector<LeaderboardViewData> Fillers(const std::vector<LeaderBoardUser>& top, std::int64_t drawnFrom) {
  // Also catches zero and negative counts, for which the range below would be invalid.
  if (drawnFrom <= NeverCopied) return {};
  std::vector<LeaderBoardUser> copies(top.begin() + NeverCopied, top.begin() + drawnFrom);
  core::GenericTools::Shuffle(copies);

  std::vector<LeaderboardViewData> rows;
  rows.reserve(copies.size());
  for (std::int64_t rank = std::ssize(top); auto& user : copies) {
    // The made-up rank goes into the row only; the copied user keeps its own. After 100 listed
    // players the first copy gets 101.
    rows.push_back({.User = std::move(user), .Rank = ++rank, .IsFakeUser = true});
  }
  return rows;
}

}  // namespace

std::vector<LeaderboardViewData> RowsBelowTop(const records::HokmLeaderboard& board, const QString& localUserId) {
  const auto isListed = [&](const QString& userId) {
    return core::Extensions::FindBy(board.TopUsers, userId, &LeaderBoardUser::UserId) != nullptr;
  };
  const auto& neighbours = board.LocalNeighborsUsers;
  const auto player = std::ranges::find(neighbours, localUserId, &LeaderBoardUser::UserId);
  if (player == neighbours.end() || isListed(localUserId)) return {};

  auto rows = Fillers(board.TopUsers,
                      GetFakeLeaderboardsCount(player->Rank, std::ssize(board.TopUsers), player - neighbours.begin()));
  for (auto& row : RowsOf(neighbours, localUserId)) {
    if (!isListed(row.User.UserId)) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace zelmora::liveops
