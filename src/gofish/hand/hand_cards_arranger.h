#pragma once

#include <vector>

#include "gofish/hand/loose_cards.h"
#include "table/cards/fan_layout.h"

namespace zelmora::gofish {

/// Where the cards of a fan lie: an arc whose top is the hand's origin, with the first card at the left.
struct HandFan {
  [[nodiscard]] Pose PlaceOf(int index, int count) const;
  /// From left to right.
  [[nodiscard]] std::vector<Pose> Places(int count) const;

  /// How far the arc is stretched across and down.
  QPointF DistanceRange{1, 1};
  /// The degrees by which each card leans more than its inner neighbour.
  double RotationRange = 1;
  double CurveRadius = table::FanShape::CurveRadius;
};

/// Lays a hand out as a fan.
class IHandCardsArranger {
 public:
  virtual ~IHandCardsArranger() = default;

  /// Sends each card to its place and stacks them from left to right. Ends when the cards are there, or at once when
  /// `cancel` is cancelled or a card is gone; it never fails.
  virtual Task<> ArrangeCards(CardViews cards, QPointF distanceRange, double rotationRange, double curveRadius,
                              bool withAnimation, CancellationToken cancel) = 0;

 protected:
  IHandCardsArranger() = default;
  IHandCardsArranger(const IHandCardsArranger&) = default;
  IHandCardsArranger& operator=(const IHandCardsArranger&) = default;
};

/// Each hand has its own.
class HandCardsArranger : public Owner, public IHandCardsArranger {
 public:
  Task<> ArrangeCards(CardViews cards, QPointF distanceRange, double rotationRange, double curveRadius,
                      bool withAnimation, CancellationToken cancel) override;

 private:
  /// The moves that the running arrangement has started.
  std::vector<Tween> _arrangeTasks;
};

}  // namespace zelmora::gofish
