/*
 * Keeps the trophy and XP ladders in the preferences and answers questions about them. Every query
 * reads the stored table afresh through TableIn, so a newly set table counts from the next call.
 * Trophy amounts are placed by CurrentLevelCalculator, whose level id is then looked up again to
 * get a position or the whole level.
 */
#include "session/levels/level_config_handlers.h"

#include <algorithm>
#include <stdexcept>

#include "core/prefs/prefs.h"
#include "core/util/extensions.h"
#include "session/levels/current_level_calculator.h"

namespace zelmora::session {
namespace {

using records::LevelDTO;
using LevelTable = std::vector<LevelDTO>;

const LevelTable& TableIn(const core::CachedPref<LevelTable>& pref) {
  // A static empty table gives callers a valid reference when nothing is stored.
  static const LevelTable none;
  const LevelTable* stored = pref.Get().get();  // The cache keeps it alive.
  return stored ? *stored : none;
}

int VersionOf(const LevelTable& table) {
  // The highest version of any level stands for the whole table; an empty table has version 0.
  return table.empty() ? 0 : std::ranges::max_element(table, {}, &LevelDTO::version)->version;
}

int PositionOf(const LevelTable& table, int levelId) {
  const auto level = std::ranges::find(table, levelId, &LevelDTO::id);
  return level == table.end() ? -1 : static_cast<int>(level - table.begin());
}

std::optional<LevelDTO> LevelAt(const LevelTable& table, int position) {
  // The index check turns PositionOf's -1 into an empty result. A found level is returned as a
  // copy, so it outlives a replaced table.
  return core::Extensions::HasIndex(table, position) ? std::optional(table[position]) : std::nullopt;
}

}  // namespace

namespace TrophyLevelConfigHandler {

const LevelTable& TrophyLevelsConfig() {
  return TableIn(core::Prefs::TrophyLevelsConfig);
}

void SetTrophyLevelsConfig(LevelTable levels) {
  core::Prefs::TrophyLevelsConfig.Set(std::make_shared<LevelTable>(std::move(levels)));
}

int GetTrophyLevelsVersion() {
  return VersionOf(TrophyLevelsConfig());
}

std::optional<LevelDTO> GetTrophyLevel(int levelId) {
  return LevelAt(TrophyLevelsConfig(), GetTrophyLevelIndex(levelId));
}

int GetTrophyLevelIndex(int levelId) {
  return PositionOf(TrophyLevelsConfig(), levelId);
}

std::optional<LevelDTO> GetTrophyLevelBaseOnTrophy(int trophies) {
  // An amount that no league holds becomes id 0, which gives an empty result unless the table has
  // a level with that id.
  return GetTrophyLevel(GetLeagueLevelBaseOnTrophy(trophies));
}

int GetLeagueLevelBaseOnTrophy(int trophies) {
  return CurrentLevelCalculator::FindLevelInfoBasedOnAmount(TrophyLevelsConfig(), trophies).LevelId;
}

int GetLeagueIndexBaseOnTrophy(int trophies) {
  return GetTrophyLevelIndex(GetLeagueLevelBaseOnTrophy(trophies));
}

int GetLeagueLevelIndexBasedOnTrophy(int trophies) {
  // Gives -1 both when no league holds the amount and when the league has no level_index.
  return CurrentLevelCalculator::FindLevelInfoBasedOnAmount(TrophyLevelsConfig(), trophies).level_index.value_or(-1);
}

std::optional<LevelDTO> GetPreviousLeagueLevelBaseOnTrophy(int trophies) {
  // Goes by table order: position 3 gives 2, and 0 stays 0. An unplaced amount (-1) also gives the
  // first league, and an empty table gives nothing.
  return LevelAt(TrophyLevelsConfig(), std::max(GetLeagueIndexBaseOnTrophy(trophies) - 1, 0));
}

}  // namespace TrophyLevelConfigHandler

namespace XpLevelConfigHandler {

const LevelTable& XpLevelsConfig() {
  return TableIn(core::Prefs::XpLevelsConfig);
}

void SetXpLevelsConfig(LevelTable levels) {
  core::Prefs::XpLevelsConfig.Set(std::make_shared<LevelTable>(std::move(levels)));
}

int GetXpLevelsVersion() {
  return VersionOf(XpLevelsConfig());
}

std::optional<LevelDTO> GetXpLevel(int levelId) {
  return LevelAt(XpLevelsConfig(), GetXpLevelIndex(levelId));
}

int GetXpLevelIndex(int levelId) {
  return PositionOf(XpLevelsConfig(), levelId);
}

int GetMaxChipCap(int levelId) {
  const auto level = GetXpLevel(levelId);
  if (!level) throw std::out_of_range("The XP table has no level " + std::to_string(levelId) + '.');
  return level->max_chip_cap.value_or(0);
}

int GetShownChipCap(int levelId) {
  // Looking the level up first keeps GetMaxChipCap from throwing.
  return GetXpLevel(levelId) ? GetMaxChipCap(levelId) : 0;
}

}  // namespace XpLevelConfigHandler

}  // namespace zelmora::session
