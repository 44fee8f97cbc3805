#pragma once

#include "hokm/match/model/hokm_card_data.h"
#include "table/cards/fan_layout.h"

// The order of a hand, apart from any view.
namespace zelmora::hokm {

/// Whether `left` lies left of `right`: suits alternate in colour with the trump last, and ranks ascend.
[[nodiscard]] bool LiesBefore(HokmCardData left, HokmCardData right, ETrumpSuit trump);

using table::FanShape;
using table::LayOutFan;

}  // namespace zelmora::hokm
