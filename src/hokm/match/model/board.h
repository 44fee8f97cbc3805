#pragma once

#include <optional>
#include <span>
#include <vector>

#include "hokm/match/model/team.h"
#include "platform/random/random.h"
#include "platform/vocabulary.h"

namespace zelmora::hokm {

/// The cards not yet dealt, and those of the current trick.
class Board {
 public:
  /// A fresh, shuffled deck of 52 cards. `rng` must outlive the board.
  explicit Board(Random& rng = Random::Shared());

  /// In the order played: the first is the lead.
  std::vector<PlayedCard> PlayedCards;

  int DeckCount() const { return static_cast<int>(_deck.size()); }
  const CardList& GetRemainingCards() const { return _deck; }

  /// Throws `std::out_of_range`, and takes nothing, when the deck has too few cards.
  CardList DrawRandom(int count);
  /// Takes the given cards out of the deck. The place of one that is not in it stays empty.
  std::vector<std::optional<HokmCardData>> Draw(std::span<const HokmCardData> cards);

 private:
  CardList _deck;
  Random* _rng;
};

}  // namespace zelmora::hokm
