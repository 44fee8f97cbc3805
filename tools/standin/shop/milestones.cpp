/*
 * Compares an account before and after a match and celebrates a higher level or a new best league.
 * The match ledger calls `Check`, which picks the celebrations; each gets a group id and goes to
 * the shop, where it waits to be claimed.
 */
#include "standin/shop/milestones.h"

#include <functional>

namespace zelmora::standin {

Milestones::Milestones(World& world, MatchLedger& results, Shop& shop) : _world(world), _shop(shop) {
  // The ledger keeps a pointer to this object, so it must stay in place for as long as the ledger
  // may report progress.
  results.OnProgress = std::bind_front(&Milestones::Check, this);
}

void Milestones::Check(const Account& before, Account& user) {
  if (!_world.Content["Milestones"].at("IsActive").as_bool()) return;
  const auto indexOf = [this](Ladder ladder, int amount) {
    return AsInt(_world.Content.LevelOf(ladder, amount).at("level_index"));
  };
  // `level_index` plus one gives the level number that the items' `min_xp` is compared with.
  const int oldLevel = indexOf(Ladder::Xp, before.Xp) + 1;
  const int newLevel = indexOf(Ladder::Xp, user.Xp) + 1;
  if (newLevel > oldLevel) CelebrateLevel(user, oldLevel, newLevel);
  const int league = indexOf(Ladder::Trophy, user.Trophy);
  // `BestTrophy` must still hold the best from before this match. Had it been raised already, the
  // league could not exceed it.
  if (league > indexOf(Ladder::Trophy, user.BestTrophy)) CelebrateLeague(user, league);
}

void Milestones::CelebrateLevel(Account& user, int oldLevel, int newLevel) {
  Celebrate(user, {{"celebrationReason", 0},
                   {"celebrateType", 1},
                   {"tittle", "Server/Celebration/LevelUp"},
                   {"celebrateMetas", Bonus("LevelCoins")}});

  constexpr int avatarPackage = 2;
  constexpr int avatarPrize = 4;
  constexpr int cardPackPrize = 8;
  JsonArray unlocked;
  for (const auto& item : _world.Content["Items"].as_array()) {
    const int needed = AsInt(item.at("min_xp"));
    // Keeps items whose level was crossed just now. Going from level 5 to 7 takes those that need
    // 6 or 7, provided that the user has the trophies for them.
    if (needed <= oldLevel || needed > newLevel || AsInt(item.at("min_trophy")) > user.Trophy) continue;
    // These entries carry neither an item id nor an amount, so claiming them grants nothing; they
    // just show what can now be bought.
    unlocked.push_back(JsonObject{{"prizeType", item.at("type") == avatarPackage ? avatarPrize : cardPackPrize},
                                  {"icon", item.at("view").at("icon")}});
  }
  if (unlocked.empty()) return;
  Celebrate(user, {{"celebrationReason", 0},
                   {"celebrateType", 0},
                   {"tittle", "Server/Celebration/Unlocked"},
                   {"message", "Server/Celebration/UnlockedItems"},
                   {"celebrateMetas", unlocked}});
}

void Milestones::CelebrateLeague(Account& user, int league) {
  Celebrate(user, {{"celebrationReason", 1},
                   {"celebrateType", 1},
                   {"tittle", "Server/Celebration/RankUp"},
                   {"celebrateMetas", Bonus("LeagueCoins")}});

  constexpr int kingOfTheHill = 5;
  constexpr int skins = 3;
  user.AwardPrize(kingOfTheHill, nullptr, _world.Content["Milestones"].at("Chest"), _world.Now());
  // Relies on `AwardPrize` having put the new prize at the back. The skins rotate: league 5 gives
  // (5 - 1) % 3 = 1, so "ChestReward_1".
  user.Prizes.back().as_object()["MetaData"] = "ChestReward_" + std::to_string((league - 1) % skins);
}

void Milestones::Celebrate(Account& user, JsonObject celebration) {
  // The shop finds a celebration by this id when it is claimed, so each one needs its own. The
  // first is 1.
  celebration["prizeGroupId"] = ++_lastGroupId;
  _shop.Celebrate(user, celebration);
}

JsonArray Milestones::Bonus(std::string_view setting) const {
  // The parentheses select the constructor that takes a count and a value: an array of one object.
  return JsonArray(
      1, JsonObject{{"prizeType", 0}, {"icon", "Coin"}, {"amount", _world.Content["Milestones"].at(setting)}});
}

}  // namespace zelmora::standin
