#pragma once

#include <vector>

#include <QPointF>

#include "hokm/match/model/hokm_card_data.h"

// The order and the fan of a hand, apart from any view.
namespace zelmora::hokm {

/// Whether `left` lies left of `right`: suits alternate in colour with the trump last, and ranks ascend.
[[nodiscard]] bool LiesBefore(HokmCardData left, HokmCardData right, ETrumpSuit trump);

struct FanShape {
  static constexpr double CurveRadius = 300;

  /// How far the fan spreads sideways and drops at its ends, in radii.
  QPointF DistanceRange{1, 1};
  /// Degrees of tilt for each slot away from the middle.
  double RotationRange = 0;
};

struct FanSlot {
  QPointF Position;
  double Rotation = 0;
};

/// The places of cards from left to right, with the fan's top at the origin. Unless all may be played, a gap follows
/// each that may.
[[nodiscard]] std::vector<FanSlot> LayOutFan(const std::vector<bool>& playable, FanShape shape);

}  // namespace zelmora::hokm
