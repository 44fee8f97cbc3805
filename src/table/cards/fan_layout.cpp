/*
 * Lays a hand out by walking its slots from left to right and turning each into a point on a curve
 * and a tilt.
 */
#include "table/cards/fan_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelmora::table {

Pose SlotOfFan(double slotsLeftOfMiddle, double slotCount, FanShape shape) {
  // With 5 slots the leftmost lies 2 from the middle: 4π / 28, about 26 degrees, or some 130 units
  // to the left at a range of 1.
  const double angle = slotsLeftOfMiddle * 2 * std::numbers::pi / (3 * slotCount + 13);
  const QPointF onCurve(-std::sin(angle) * shape.DistanceRange.x(), (std::cos(angle) - 1) * shape.DistanceRange.y());
  return {onCurve * FanShape::CurveRadius, slotsLeftOfMiddle * shape.RotationRange};
}

std::vector<Pose> LayOutFan(const std::vector<bool>& playable, FanShape shape) {
  const auto cardCount = static_cast<double>(playable.size());
  const auto playableCount = static_cast<double>(std::count(playable.begin(), playable.end(), true));
  const bool leavesGaps = playableCount < cardCount;
  const double slotCount = cardCount + (leavesGaps ? playableCount : 0);

  std::vector<Pose> fan;
  double leftOfMiddle = (slotCount - 1) / 2;
  for (const bool mayBePlayed : playable) {
    fan.push_back(SlotOfFan(leftOfMiddle, slotCount, shape));
    // If only the middle one of three cards may be played, there are 4 slots and the cards lie at
    // 1.5, 0.5 and -1.5.
    leftOfMiddle -= leavesGaps && mayBePlayed ? 2 : 1;
  }
  return fan;
}

}  // namespace zelmora::table
