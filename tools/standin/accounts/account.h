#pragma once

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "standin/lobby/game_content.h"
#include "standin/wire/json.h"

namespace zelmora::standin {

/// The package that is worn of each kind.
struct Equipment {
  int Card = 0;
  int Avatar = 0;
  int Sigil = 0;
  int Belonging = 0;
};

/// Everything the servers know of one player. A journey may read and change all of it.
struct Account {
  bool IsBot() const { return Id.starts_with("bot-"); }
  /// Every bearer token given out so far stops working; a new login gets a good one.
  void RevokeSession() { ++SessionGeneration; }
  /// Adds a prize that waits to be claimed and answers its id. `levelType` is a `LevelType` code.
  std::int64_t AwardPrize(int levelType, const JsonValue& levelId, const JsonValue& items, platform::UtcTime now);

  std::string Id;
  std::string Name;
  std::string Email;
  std::string Phone;
  std::string Language = "persian";
  bool IsNew = true;
  int SessionGeneration = 0;

  int Coins = 0;
  int Chips = 0;
  int Xp = 0;
  int Trophy = 0;
  int BestTrophy = 0;
  int Wins = 0;
  int Loses = 0;
  int Leaves = 0;
  std::chrono::seconds PlayTime{};
  int TutorialStep = 0;
  int NameChanges = 0;

  Equipment Equipped;
  std::set<int> OwnedItems;
  std::set<int> UsedOffers;
  std::set<std::string> Segments;
  std::set<std::string> Friends;

  /// `UserPrizeViewModel` records that are not claimed yet.
  JsonArray Prizes;
  std::int64_t LastPrizeId = 0;
  /// `CelebrateDto` records that are not claimed yet.
  JsonArray Celebrations;
  /// `UsersInboxDto` records.
  JsonArray Inbox;
  /// The last `UserRateUs`, or null.
  JsonValue RateUs;
};

/// A `UserVM`.
JsonObject PublicProfile(const Account& account);
/// An `EquiptedItems`.
JsonObject EquipmentRecord(const Account& account);
/// A `UserNewLvlsAndPrize`.
JsonObject LevelsAndPrizes(const Account& account, const GameContent& content);

}  // namespace zelmora::standin
