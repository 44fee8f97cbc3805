#pragma once

#include <optional>
#include <span>

#include "records/level.h"

/// Places an amount on a ladder. A bound that two levels share belongs to the lower one.
namespace zelmora::session::CurrentLevelCalculator {

/// An empty record (`LevelId` 0) when no level holds the amount. Throws `JsonError` for a level with broken meta.
records::UserLevelViewModel FindLevelInfoBasedOnAmount(std::span<const records::LevelDTO> levels, int amount);

/// The completed top level, when the amount has reached its upper bound.
std::optional<records::UserLevelViewModel> CheckIfUserMaxLevel(std::span<const records::LevelDTO> levels, int amount);

std::optional<QString> FindLevelTitleBasedOnAmount(std::span<const records::LevelDTO> levels, int amount);

/// Fills each level's `Lvl_meta_casted` from its text. Throws `JsonError`.
void ParseLevelMeta(std::span<records::LevelDTO> levels);

}  // namespace zelmora::session::CurrentLevelCalculator
