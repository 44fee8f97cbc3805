#pragma once

#include <vector>

#include "platform/random/random.h"
#include "platform/vocabulary.h"
#include "records/reward.h"

namespace zelmora::shop::DailyRewardWinnerSuitSequencer {

inline constexpr int MostCards = 9;

/// The suits that the player's cards will show: three to nine, the last of which is the winner's third. No other suit
/// comes up three times.
[[nodiscard]] std::vector<records::DailySuit> GetRandomCardSequenceToWinSuit(records::DailySuit userReward,
                                                                             Random& random = Random::Shared());

}  // namespace zelmora::shop::DailyRewardWinnerSuitSequencer
