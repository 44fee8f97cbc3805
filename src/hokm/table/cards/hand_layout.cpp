/*
 * Sorts a hand by the place of the suit, which depends on the trump, and then by rank.
 */
#include "hokm/table/cards/hand_layout.h"

#include <algorithm>
#include <array>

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
    // Covers hearts and any value without a case of its own.
    default:
      return {Clubs, Diamonds, Spades, Hearts};
  }
}

}  // namespace

bool LiesBefore(HokmCardData left, HokmCardData right, ETrumpSuit trump) {
  const auto order = SuitOrder(trump);
  // The suit's position decides first: with spades as trump, any heart lies left of any club.
  // Equal cards give false both ways, as sorting requires.
  const auto key = [&](HokmCardData card) { return std::pair(std::ranges::find(order, card.Suit), card.Rank); };
  return key(left) < key(right);
}

}  // namespace zelmora::hokm
