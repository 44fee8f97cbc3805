#pragma once

#include <array>
#include <compare>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::standin {

inline constexpr int SeatCount = 4;

/// A playing card of either game. Hokm writes its ranks one lower on the wire.
struct Card {
  static constexpr int Two = 2;
  static constexpr int Ace = 14;
  static constexpr int Hearts = 1;
  static constexpr int Diamonds = 2;
  static constexpr int Clubs = 3;
  static constexpr int Spades = 4;

  int Suit = Hearts;
  int Rank = Two;

  auto operator<=>(const Card&) const = default;
};

using Cards = std::vector<Card>;
using Dice = std::mt19937_64;

/// Reads a list such as "QH 10S 2C". Throws `std::invalid_argument` for a word that is no card.
Cards ParseCards(std::string_view text);
std::string NameOf(Card card);
Cards WholeSuit(int suit);

/// Who gets which cards, in the order dealt. A chosen deal names only the cards that matter.
struct Deal {
  std::array<Cards, SeatCount> Hands;
  /// The draw pile, top card first.
  Cards Pile;
};

/// Fills the hands up to `handSize` with the shuffled cards that `chosen` does not name; the rest go under its pile.
/// Named cards that the game has no room for are left to chance. Throws `std::invalid_argument` for one named twice.
Deal CompleteDeal(Deal chosen, int handSize, Dice& dice);

/// A number from 0 to `count` - 1.
int RandomBelow(std::size_t count, Dice& dice);

}  // namespace zelmora::standin
