#pragma once

#include <algorithm>
#include <vector>

#include "table/cards/card_view.h"
#include "table/cards/fan_layout.h"

namespace zelmora::table {

/// The cards that one seat holds, in either game: card views in the order shown, from left to right, laid out as a fan
/// whose top is this item's centre. A destroyed card leaves the hand by itself; the hand ends its cards' lives only in
/// `DestroyCards`.
class Hand : public TimedBehaviour {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_PROPERTY(QPointF, distanceRange, DistanceRange, 1, 1)
  ZELMORA_PROPERTY(double, rotationRange, RotationRange)

 public:
  using TimedBehaviour::TimedBehaviour;

  [[nodiscard]] int CurrentCardsCount() const { return static_cast<int>(Held().size()); }
  [[nodiscard]] bool IsThisMyCard(const CardView* card) const;

 protected:
  /// In the order shown.
  [[nodiscard]] std::vector<CardView*> Held() const;
  template <class View>
  [[nodiscard]] std::vector<View*> HeldAs() const {
    std::vector<View*> cards;
    for (CardView* card : Held()) cards.push_back(static_cast<View*>(card));
    return cards;
  }

  /// At the right end, unless the hand holds it already.
  void Hold(CardView* card);
  /// Takes out, in the order shown, every card for which `leaves` is true.
  template <class View, class Leaves>
  std::vector<View*> Release(Leaves leaves) {
    std::vector<View*> released;
    for (View* card : HeldAs<View>()) {
      if (leaves(std::as_const(*card))) released.push_back(card);
    }
    std::erase_if(_cards, [&](const Ref<CardView>& card) { return !card || std::ranges::count(released, card) > 0; });
    return released;
  }
  /// A stable sort: cards that `before` does not tell apart keep their order.
  template <class View, class Before>
  void SortCards(Before before) {
    DropDestroyed();
    std::ranges::stable_sort(_cards, [&](const Ref<CardView>& left, const Ref<CardView>& right) {
      return before(static_cast<const View&>(*left), static_cast<const View&>(*right));
    });
  }
  void DestroyCards();

  [[nodiscard]] FanShape Shape() const { return {_distanceRange, _rotationRange}; }
  /// Stacks the cards from left to right, each drawn over the one before, and gives each its slot of `fan` to `place`.
  template <class View, class Place>
  void ArrangeFan(const std::vector<Pose>& fan, Place place) {
    auto slot = fan.begin();
    for (int index = 0; View * card : HeldAs<View>()) {
      if (slot == fan.end()) return;
      Transform(card).SetSiblingIndex(index++);
      place(*card, *slot++);
    }
  }

  /// The fan's reach has changed, as it does with the width of the window.
  virtual void FollowReach() {}

 private:
  void WatchReach();
  void DropDestroyed();

  Injection _reachInjection{this, &Hand::WatchReach};
  std::vector<Ref<CardView>> _cards;
};

}  // namespace zelmora::table
