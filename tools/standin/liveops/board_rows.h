#pragma once

#include <vector>

#include "standin/accounts/account.h"

namespace zelmora::standin {

/// A player and the trophies that count on one board.
struct Standing {
  const Account* Player = nullptr;
  int Trophies = 0;
};

/// Puts the best first; of two that are level the earlier stays ahead. Answers the rank of `user`.
int Rank(std::vector<Standing>& standings, const Account& user);

/// A `HokmLeaderboard` as `user` sees it: the best fifty, and the two on either side of `user`.
JsonObject BoardOf(std::vector<Standing> standings, const Account& user, platform::UtcTime end);

}  // namespace zelmora::standin
