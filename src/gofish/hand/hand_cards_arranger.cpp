#include "gofish/hand/hand_cards_arranger.h"

#include <cmath>
#include <numbers>

namespace zelmora::gofish {

Pose HandCardsArranger::PlaceOf(int index, int count) const {
  // The step narrows as the hand grows, so that no fan spans more than a third of the circle.
  const double step = 2 * std::numbers::pi / (3 * count + 13);
  const double stepsLeftOfMiddle = (count - 1) / 2.0 - index;
  const double angle = stepsLeftOfMiddle * step + std::numbers::pi / 2;
  return {{DistanceRange.x() * CurveRadius * std::cos(angle), DistanceRange.y() * CurveRadius * (std::sin(angle) - 1)},
          stepsLeftOfMiddle * RotationRange};
}

}  // namespace zelmora::gofish
