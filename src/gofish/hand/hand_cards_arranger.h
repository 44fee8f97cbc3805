#pragma once

#include <vector>

#include "gofish/cards/card_view.h"

namespace zelmora::gofish {

/// Lays a hand out as a fan: an arc whose top is the hand's origin, with the first card at the left.
struct HandCardsArranger {
  [[nodiscard]] Pose PlaceOf(int index, int count) const;
  /// From left to right.
  [[nodiscard]] std::vector<Pose> Places(int count) const;

  /// How far the arc is stretched across and down.
  QPointF DistanceRange{1, 1};
  /// The degrees by which each card leans more than its inner neighbour.
  double RotationRange = 1;
};

}  // namespace zelmora::gofish
