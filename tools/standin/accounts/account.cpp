/*
 * Adds prizes to an account and turns accounts into JSON records. The record functions only read,
 * so each call shows the account as it stands.
 */
#include "standin/accounts/account.h"

namespace zelmora::standin {

std::int64_t Account::AwardPrize(int levelType, const JsonValue& levelId, const JsonValue& items,
                                 platform::UtcTime now) {
  // The counter goes up before it is used, so the first prize has id 1, and an id isn't given
  // again when its prize leaves the list.
  Prizes.emplace_back(JsonObject{{"Id", ++LastPrizeId},
                                 {"LeveId", levelId},
                                 {"PrizeLevelType", levelType},
                                 {"PrizeMeta", items},
                                 {"IsConsumed", false},
                                 {"EarnedDdate", DateText(now)}});
  return LastPrizeId;
}

JsonObject PublicProfile(const Account& account) {
  return {{"user_id", account.Id},    {"name", account.Name},
          {"exp", account.Xp},        {"avatar_id", account.Equipped.Avatar},
          {"trophy", account.Trophy}, {"friends", ArrayOf(account.Friends)}};
}

JsonObject EquipmentRecord(const Account& account) {
  const auto& worn = account.Equipped;
  return {{"card", worn.Card}, {"avatar", worn.Avatar}, {"sigil", worn.Sigil}, {"belonging", worn.Belonging}};
}

JsonObject LevelsAndPrizes(const Account& account, const GameContent& content) {
  // Levels are worked out from Xp and Trophy at each call and not kept in the account.
  return {{"UserNewXpLevel", content.LevelRecord(Ladder::Xp, account.Xp)},
          {"UserNewTrophyLevel", content.LevelRecord(Ladder::Trophy, account.Trophy)},
          {"UserNewPrizes", account.Prizes}};
}

}  // namespace zelmora::standin
