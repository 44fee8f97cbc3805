/*
 * Finds the level that holds an amount and describes the player's place in it. Each question first
 * asks whether the top level is completed and only then searches for a holding level, because an
 * amount beyond the top lies in no level's range. The levels needn't be sorted, as both searches
 * go by the amounts.
 */
#include "session/levels/current_level_calculator.h"

#include <algorithm>

#include "platform/json/json.h"
#include "platform/text/format.h"
#include "platform/vocabulary.h"

namespace zelmora::session::CurrentLevelCalculator {
namespace {

using records::LevelDTO;
using records::UserLevelViewModel;

constexpr int FullProgress = 100;

template <class Item>
std::vector<Item> ListFrom(const QString& json) {
  return IsBlank(json) ? std::vector<Item>() : FromJson<std::vector<Item>>(json);
}

const LevelDTO* CompletedTopLevel(std::span<const LevelDTO> levels, int amount) {
  // Searching backwards makes the last of several levels with the same highest from_amount win. An
  // empty ladder yields rend, hence null.
  const auto top = std::ranges::max_element(levels.rbegin(), levels.rend(), {}, &LevelDTO::from_amount);
  return top != levels.rend() && amount >= top->to_amount ? &*top : nullptr;
}

const LevelDTO* LowestLevelHolding(std::span<const LevelDTO> levels, int amount) {
  const LevelDTO* lowest = nullptr;
  for (const LevelDTO& level : levels) {
    // Both bounds are inclusive. With levels 0 to 100 and 100 to 200, an amount of 100 fits both
    // and the lower from_amount decides.
    const bool holds = level.from_amount <= amount && amount <= level.to_amount;
    if (holds && (!lowest || level.from_amount < lowest->from_amount)) lowest = &level;
  }
  return lowest;
}

int ProgressIn(const LevelDTO& level, int amount) {
  const double bottom = level.from_amount;
  const double width = level.to_amount - bottom;
  // In a level from 100 to 300, 150 gives 25 and 299 gives 99, since the cast drops the fraction.
  // A level without width gives 0 instead of dividing by zero.
  return width > 0 ? static_cast<int>((amount - bottom) / width * FullProgress) : 0;
}

UserLevelViewModel PlaceIn(const LevelDTO& level, int amount, int progress) {
  return {.LevelId = level.id,
          .LevelTitle = level.title,
          .LevelMetaData = ListFrom<records::LvlMeta>(level.lvl_meta),
          .PrizeMetaData = ListFrom<records::PrizeMetaViewModel>(level.prize_meta),
          .LevelBottomAmount = level.from_amount,
          .LevelTopAmount = level.to_amount,
          .UserCurrentAmount = amount,
          .LevelProgressPrc = progress,
          .level_index = level.level_index};
}

}  // namespace

UserLevelViewModel FindLevelInfoBasedOnAmount(std::span<const LevelDTO> levels, int amount) {
  if (auto top = CheckIfUserMaxLevel(levels, amount)) return *top;
  const LevelDTO* level = LowestLevelHolding(levels, amount);
  return level ? PlaceIn(*level, amount, ProgressIn(*level, amount)) : UserLevelViewModel();
}

std::optional<UserLevelViewModel> CheckIfUserMaxLevel(std::span<const LevelDTO> levels, int amount) {
  const LevelDTO* top = CompletedTopLevel(levels, amount);
  if (!top) return std::nullopt;
  // The amount is capped: 720 on a top level that ends at 500 is shown as 500.
  return PlaceIn(*top, top->to_amount, FullProgress);
}

// Reads no meta, so broken JSON in a level can't make it throw.
std::optional<QString> FindLevelTitleBasedOnAmount(std::span<const LevelDTO> levels, int amount) {
  const LevelDTO* level = CompletedTopLevel(levels, amount);
  if (!level) level = LowestLevelHolding(levels, amount);
  return level ? std::optional(level->title) : std::nullopt;
}

void ParseLevelMeta(std::span<LevelDTO> levels) {
  for (LevelDTO& level : levels) {
    if (!IsBlank(level.lvl_meta)) level.Lvl_meta_casted = ListFrom<records::LvlMeta>(level.lvl_meta);
  }
}

}  // namespace zelmora::session::CurrentLevelCalculator
