#pragma once

#include <vector>

#include "table/cards/card_row.h"
#include "table/cards/fan_layout.h"

namespace zelmora::table {

/// The cards that one seat holds, in either game, laid out as a fan whose top is this item's centre. The hand ends its
/// cards' lives only when it is told to.
class Hand : public TimedBehaviour {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_PROPERTY(QPointF, distanceRange, DistanceRange, 1, 1)
  ZELMORA_PROPERTY(double, rotationRange, RotationRange)

 public:
  using TimedBehaviour::TimedBehaviour;

  [[nodiscard]] int CurrentCardsCount() const { return _cards.Count(); }
  [[nodiscard]] bool IsThisMyCard(const CardView* card) const { return _cards.Holds(card); }

 protected:
  /// From left to right.
  [[nodiscard]] CardRow& Row() { return _cards; }
  [[nodiscard]] const CardRow& Row() const { return _cards; }

  [[nodiscard]] FanShape Shape() const { return {_distanceRange, _rotationRange}; }
  /// Stacks the cards from left to right, each drawn over the one before, and gives each its slot of `fan` to `place`.
  template <class View, class Place>
  void ArrangeFan(const std::vector<Pose>& fan, Place place) {
    auto slot = fan.begin();
    for (int index = 0; View * card : _cards.All<View>()) {
      if (slot == fan.end()) return;
      Transform(card).SetSiblingIndex(index++);
      place(*card, *slot++);
    }
  }

  /// The fan's reach has changed, as it does with the width of the window.
  virtual void FollowReach() {}

 private:
  void WatchReach();

  Injection _reachInjection{this, &Hand::WatchReach};
  CardRow _cards;
};

}  // namespace zelmora::table
