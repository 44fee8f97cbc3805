#pragma once

#include "standin/hokm/hokm_state.h"

namespace zelmora::standin {

/// The trump code that suits the Hakem's first five cards best.
int ChooseTrump(const Cards& hand, bool noTrumpAllowed);

/// A legal card for the seat to move, chosen from what that seat can know.
Card ChooseCard(const HokmState& state);

}  // namespace zelmora::standin
