#pragma once

#include <vector>

#include "table/cards/pose.h"

// The fan of a hand, in either game, apart from any view.
namespace zelmora::table {

struct FanShape {
  static constexpr double CurveRadius = 300;

  /// How far the fan spreads sideways and drops at its ends, in radii.
  QPointF DistanceRange{1, 1};
  /// Degrees of tilt for each slot away from the middle.
  double RotationRange = 0;
};

/// The slot that lies `slotsLeftOfMiddle` slots left of the middle of a fan of `slotCount`, with the fan's top at the
/// origin. The slots narrow as the fan grows, so that none spans more than a third of the circle.
[[nodiscard]] Pose SlotOfFan(double slotsLeftOfMiddle, double slotCount, FanShape shape);

/// The places of cards from left to right. Unless all may be played, a gap follows each that may.
[[nodiscard]] std::vector<Pose> LayOutFan(const std::vector<bool>& playable, FanShape shape);

}  // namespace zelmora::table
