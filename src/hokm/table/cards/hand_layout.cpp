#include "hokm/table/cards/hand_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zelmora::hokm {
namespace {

std::array<Suit, 4> SuitOrder(ETrumpSuit trump) {
  using enum Suit;
  switch (trump) {
    case ETrumpSuit::Diamonds:
      return {Clubs, Hearts, Spades, Diamonds};
    case ETrumpSuit::Clubs:
      return {Hearts, Spades, Diamonds, Clubs};
    case ETrumpSuit::Spades:
      return {Hearts, Clubs, Diamonds, Spades};
    default:
      return {Clubs, Diamonds, Spades, Hearts};
  }
}

}  // namespace

bool LiesBefore(HokmCardData left, HokmCardData right, ETrumpSuit trump) {
  const auto order = SuitOrder(trump);
  const auto key = [&](HokmCardData card) { return std::pair(std::ranges::find(order, card.Suit), card.Rank); };
  return key(left) < key(right);
}

std::vector<FanSlot> LayOutFan(const std::vector<bool>& playable, FanShape shape) {
  const auto cardCount = static_cast<double>(playable.size());
  const auto playableCount = static_cast<double>(std::count(playable.begin(), playable.end(), true));
  const bool leavesGaps = playableCount < cardCount;
  const double slotCount = cardCount + (leavesGaps ? playableCount : 0);
  const double step = 2 * std::numbers::pi / (3 * slotCount + 13);

  std::vector<FanSlot> fan;
  double leftOfMiddle = (slotCount - 1) / 2;
  for (const bool mayBePlayed : playable) {
    const double angle = step * leftOfMiddle;
    const QPointF onCurve(-std::sin(angle) * shape.DistanceRange.x(), (std::cos(angle) - 1) * shape.DistanceRange.y());
    fan.push_back({onCurve * FanShape::CurveRadius, leftOfMiddle * shape.RotationRange});
    leftOfMiddle -= leavesGaps && mayBePlayed ? 2 : 1;
  }
  return fan;
}

}  // namespace zelmora::hokm
