#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "standin/room/card.h"

namespace zelmora::standin {

/// The table of a Go Fish match and its rules.
struct GoFishState {
  /// The question of the seat to move.
  struct Ask {
    int Target = 0;
    int Rank = Card::Two;
  };

  int CountOf(int seat, int rank) const;
  bool IsLegal(Ask ask) const;
  int SetsCollected() const;
  /// A rank of which the seat holds all four cards.
  std::optional<int> FullSetOf(int seat) const;
  /// The first seat from `seat` on that holds a card or can draw one. There is one until all sets are collected.
  int FirstAbleFrom(int seat) const;
  std::string Hash() const;

  /// Moves the target's cards of the rank to the asker and answers them.
  Cards Answer(Ask ask);
  /// The seat to move takes the pile's top card.
  Card Draw();
  void Collect(int seat, int rank);

  int Turn = 0;
  std::array<Cards, SeatCount> Hands;
  /// Top card first.
  Cards Pile;
  std::array<int, SeatCount> Scores{};
  /// The ranks that each seat has given away by asking for them, and still holds.
  std::array<std::set<int>, SeatCount> KnownRanks;
};

/// A legal question for the seat to move, which must hold a card, chosen from what that seat can know.
GoFishState::Ask ChooseAsk(const GoFishState& state, Dice& dice);

}  // namespace zelmora::standin
