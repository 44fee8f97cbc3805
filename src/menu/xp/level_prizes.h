#pragma once

#include <optional>

#include "records/user.h"

namespace zelmora::menu {

/// A copy of the unclaimed level-up prize of the lowest level. Prizes that name no level do not count.
[[nodiscard]] inline std::optional<records::UserPrizeViewModel> NextLevelPrize(const records::UserDto& user) {
  std::optional<records::UserPrizeViewModel> lowest;
  for (const auto& prize : user.UserPrizes) {
    if (prize.PrizeLevelType != records::LevelType::XPBase || !prize.LeveId) continue;
    if (!lowest || prize.LeveId < lowest->LeveId) lowest = prize;
  }
  return lowest;
}

}  // namespace zelmora::menu
