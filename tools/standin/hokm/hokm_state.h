#pragma once

#include <array>
#include <string>
#include <vector>

#include "standin/room/card.h"

namespace zelmora::standin {

/// The table of a Hokm match and its rules. Seats 0 and 1 are team 0; enumerators and trumps are wire codes.
struct HokmState {
  enum class Phase { BetweenHands, ChoosingHakem, FirstDeal, CallingTrump, Playing };
  enum class Win { Normal, Cot, TrumpCot };

  /// The no-trump modes, which follow the four suit codes.
  static constexpr int Seras = 5;
  static constexpr int Naras = 6;
  static constexpr int TakNaras = 7;

  struct Play {
    int Seat = 0;
    Card Played;
  };

  static constexpr int TeamOf(int seat) { return seat / 2; }
  /// Counter-clockwise.
  static constexpr int SeatAfter(int seat) { return std::array{3, 2, 0, 1}[seat]; }
  /// Orders the cards of one suit under a trump code; the strongest is 13 and no two are equal.
  static int Strength(Card card, int trump);

  /// The cards that the seat to move may play.
  Cards LegalCards() const;
  bool Beats(Card card, Card best) const;
  /// The play that leads the current trick, which must not be empty.
  Play Best() const;
  std::string Hash() const;

  void PlayCard(Card card);
  /// Counts the full trick for its winner, who leads next.
  Play TakeTrick();
  /// Scores the hand and passes the Hakem on when his team lost.
  Win ScoreHand(int winningTeam);

  Phase Now = Phase::ChoosingHakem;
  int Hakem = 0;
  int Turn = 0;
  int Trump = 0;
  std::array<Cards, SeatCount> Hands;
  std::vector<Play> Trick;
  /// The cards of this hand's finished tricks.
  Cards Gone;
  std::array<int, 2> Tricks{};
  std::array<int, 2> Scores{};
};

}  // namespace zelmora::standin
