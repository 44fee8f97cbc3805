#pragma once

#include "platform/json/describe.h"

namespace zelmora::ui {

/// What flies: a currency, or a suit of a race.
enum class SplashTypes { Coin, Trophy, Chip, RaceHearts, RaceSpades, RaceDiamonds, RaceClubs };
ZELMORA_ENUM(SplashTypes, Coin, Trophy, Chip, RaceHearts, RaceSpades, RaceDiamonds, RaceClubs);

}  // namespace zelmora::ui
