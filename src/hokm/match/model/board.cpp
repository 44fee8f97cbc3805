/*
 * Builds the 52 cards, shuffles them and takes cards out of the deck, either at random or by name,
 * so that no card can be drawn twice.
 */
#include "hokm/match/model/board.h"

#include <algorithm>
#include <stdexcept>

namespace zelmora::hokm {

Board::Board(Random& rng) : _rng(&rng) {
  for (const Suit suit : {Suit::Clubs, Suit::Hearts, Suit::Diamonds, Suit::Spades}) {
    for (int rank = HokmCardData::Two; rank <= HokmCardData::Ace; ++rank) _deck.push_back({rank, suit});
  }
  std::ranges::shuffle(_deck, rng);
}

CardList Board::DrawRandom(int count) {
  if (count > DeckCount()) throw std::out_of_range("The deck has too few cards.");
  CardList drawn;
  while (std::ssize(drawn) < count) {
    const auto card = _deck.begin() + _rng->Range(0, DeckCount());
    drawn.push_back(*card);
    _deck.erase(card);
  }
  return drawn;
}

std::vector<std::optional<HokmCardData>> Board::Draw(std::span<const HokmCardData> cards) {
  std::vector<std::optional<HokmCardData>> drawn;
  for (const HokmCardData card : cards) {
    // `std::erase` tells how many cards it removed, so a card requested twice is found the first
    // time and leaves an empty place the second.
    drawn.push_back(std::erase(_deck, card) > 0 ? std::optional(card) : std::nullopt);
  }
  return drawn;
}

}  // namespace zelmora::hokm
