/*
 * Computes the places of a fan and moves a hand's cards into them. Each arrangement restarts the
 * list of moves, gives each card its stacking order and place in one pass, and then waits for the
 * moves together.
 */
#include "gofish/hand/hand_cards_arranger.h"

#include "core/log/logger.h"

namespace zelmora::gofish {
Pose HandFan::PlaceOf(int index, int count) const {
  // Counts the offset from the middle of the fan: with 5 cards, indexes 0 to 4 give 2, 1, 0, -1,
  // -2; with 4 cards the first gets 1.5.
  Pose place = table::SlotOfFan((count - 1) / 2.0 - index, count, {DistanceRange, RotationRange});
  place.Position *= CurveRadius / table::FanShape::CurveRadius;
  return place;
}

std::vector<Pose> HandFan::Places(int count) const {
  std::vector<Pose> places;
  for (int index = 0; index < count; ++index) places.push_back(PlaceOf(index, count));
  return places;
}

Task<> HandCardsArranger::ArrangeCards(CardViews cards, QPointF distanceRange, double rotationRange, double curveRadius,
                                       bool withAnimation, CancellationToken cancel) {
  if (cards.empty()) co_return;
  _arrangeTasks.clear();
  const HandFan fan{distanceRange, rotationRange, curveRadius};
  const int count = static_cast<int>(cards.size());
  for (int index = 0; index < count; ++index) {
    HandCardView* card = cards[static_cast<std::size_t>(index)];
    if (!card) {
      core::Logger::Log(u"Arrange cards interrupted: Card index %1 out of range."_s.arg(index));
      // The moves already started stay in the list and are still awaited below.
      break;
    }
    if (cancel.IsCancellationRequested()) {
      core::Logger::Log(u"Arrange cards operation canceled."_s);
      _arrangeTasks.clear();
      break;
    }
    card->Transform().SetSiblingIndex(index);
    Tween move = card->TakePlace(fan.PlaceOf(index, count), withAnimation);
    if (withAnimation) _arrangeTasks.push_back(std::move(move));
  }
  // Also the way out without animation, where the cards are already in place and no move was
  // stored.
  if (_arrangeTasks.empty()) co_return;

  try {
    // Waits on a copy, because a later arrangement clears the member while this one is suspended.
    co_await WithCancellation(WhenAll(std::vector(_arrangeTasks)), cancel);
  } catch (const OperationCanceled&) {
    core::Logger::Log(u"Arrange cards operation canceled."_s);
  } catch (const std::exception& error) {
    core::Logger::Log(u"Arrange cards interrupted: "_s + QString::fromUtf8(error.what()));
  }
}

}  // namespace zelmora::gofish
