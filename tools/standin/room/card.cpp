/*
 * Builds the pack, translates between cards and their names, and completes partly chosen deals.
 * `NameOf` defines the spelling, and `ParseCards` finds a word by comparing it with the names of
 * the whole pack, so the two cannot drift apart.
 */
#include "standin/room/card.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace zelmora::standin {
namespace {

constexpr std::array<std::string_view, 13> RankNames{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr int PackSize = 52;
constexpr std::string_view SuitLetters = "HDCS";

Cards WholePack() {
  Cards pack;
  for (int suit = Card::Hearts; suit <= Card::Spades; ++suit) {
    for (int rank = Card::Two; rank <= Card::Ace; ++rank) pack.push_back({suit, rank});
  }
  return pack;
}

}  // namespace

Cards ParseCards(std::string_view text) {
  const Cards pack = WholePack();
  Cards cards;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    // Only the exact spelling matches: "10S" is a card, "10s" is not. A repeated card is kept.
    const auto card = std::ranges::find(pack, word, NameOf);
    if (card == pack.end()) throw std::invalid_argument("no such card: " + word);
    cards.push_back(*card);
  }
  return cards;
}

// Suit 1 with rank 12 takes letter 0 and name 10, which gives "QH". A suit or rank outside the
// pack makes `at` throw.
std::string NameOf(Card card) {
  return std::string(RankNames.at(card.Rank - Card::Two)) + SuitLetters.at(card.Suit - Card::Hearts);
}

Cards WholeSuit(int suit) {
  Cards cards = WholePack();
  std::erase_if(cards, [suit](Card card) { return card.Suit != suit; });
  return cards;
}

Deal CompleteDeal(Deal chosen, int handSize, Dice& dice) {
  Cards rest = WholePack();
  const auto setAside = [&rest](Cards& named, int room) {
    // Cut before the cards leave `rest`, so that the surplus is shuffled in with the others.
    if (std::ssize(named) > room) named.resize(room);
    for (const Card card : named) {
      if (std::erase(rest, card) == 0) throw std::invalid_argument("the deal names " + NameOf(card) + " twice");
    }
  };
  for (Cards& hand : chosen.Hands) setAside(hand, handSize);
  // With hands of 7 the pile has room for 52 - 28 = 24 cards; with hands of 13 it has none.
  setAside(chosen.Pile, PackSize - SeatCount * handSize);
  std::ranges::shuffle(rest, dice);

  for (Cards& hand : chosen.Hands) {
    const auto missing = handSize - std::ssize(hand);
    // A hand of 13 that names 2 cards takes the last 11 of `rest`.
    hand.insert(hand.end(), rest.end() - missing, rest.end());
    rest.erase(rest.end() - missing, rest.end());
  }
  chosen.Pile.insert(chosen.Pile.end(), rest.begin(), rest.end());
  return chosen;
}

// `count` must not be zero.
int RandomBelow(std::size_t count, Dice& dice) {
  return static_cast<int>(dice() % count);
}

}  // namespace zelmora::standin
