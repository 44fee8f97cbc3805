#pragma once

#include "standin/matchmaking/match_ledger.h"
#include "standin/shop/shop.h"

namespace zelmora::standin {

/// Marks what a match has brought: a new level with a celebration and the items that it unlocks, and a new best league
/// with a celebration and a chest. The content's "Milestones" switches it on.
class Milestones {
 public:
  Milestones(World& world, MatchLedger& results, Shop& shop);

 private:
  void Check(const Account& before, Account& user);
  void CelebrateLevel(Account& user, int oldLevel, int newLevel);
  void CelebrateLeague(Account& user, int league);
  void Celebrate(Account& user, JsonObject celebration);
  JsonArray Bonus(std::string_view setting) const;

  World& _world;
  Shop& _shop;
  std::int64_t _lastGroupId = 0;
};

}  // namespace zelmora::standin
