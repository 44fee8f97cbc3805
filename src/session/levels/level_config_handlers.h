#pragma once

// Questions about the two stored ladders. A table that was never stored is empty, a position is -1 when there is none,
// and a table's reference lasts until the next sign-in replaces it.

#include <optional>
#include <vector>

#include "records/level.h"

namespace zelmora::session {

/// The leagues, by trophies.
namespace TrophyLevelConfigHandler {

const std::vector<records::LevelDTO>& TrophyLevelsConfig();
void SetTrophyLevelsConfig(std::vector<records::LevelDTO> levels);
int GetTrophyLevelsVersion();

std::optional<records::LevelDTO> GetTrophyLevel(int levelId);
/// The level's position in the table.
int GetTrophyLevelIndex(int levelId);

std::optional<records::LevelDTO> GetTrophyLevelBaseOnTrophy(int trophies);
/// The league's id; 0 when no league holds the amount.
int GetLeagueLevelBaseOnTrophy(int trophies);
/// The league's position in the table.
int GetLeagueIndexBaseOnTrophy(int trophies);
/// The league's own `level_index`.
int GetLeagueLevelIndexBasedOnTrophy(int trophies);
/// The league before that of the amount, or the first.
std::optional<records::LevelDTO> GetPreviousLeagueLevelBaseOnTrophy(int trophies);

}  // namespace TrophyLevelConfigHandler

/// The experience levels.
namespace XpLevelConfigHandler {

const std::vector<records::LevelDTO>& XpLevelsConfig();
void SetXpLevelsConfig(std::vector<records::LevelDTO> levels);
int GetXpLevelsVersion();

std::optional<records::LevelDTO> GetXpLevel(int levelId);
int GetXpLevelIndex(int levelId);
/// 0 for a level without a cap. Throws for a level that the table does not hold.
int GetMaxChipCap(int levelId);
/// The same, but 0 for an unknown level: for showing a balance, which must not fail.
int GetShownChipCap(int levelId);

}  // namespace XpLevelConfigHandler

}  // namespace zelmora::session
