/*
 * Builds a list of suits in which the winner's third card is also the last, so the game cannot end
 * earlier.
 */
#include "shop/daily/daily_reward_winner_suit_sequencer.h"

#include <algorithm>

namespace zelmora::shop::DailyRewardWinnerSuitSequencer {

std::vector<records::DailySuit> GetRandomCardSequenceToWinSuit(records::DailySuit userReward, Random& random) {
  using enum records::DailySuit;
  constexpr int CardsToWin = 3;
  // The upper bound is exclusive, hence the + 1.
  const int length = random.Range(CardsToWin, MostCards + 1);
  std::vector open{Diamonds, Spades, Clubs, Hearts};
  std::erase(open, userReward);

  std::vector<records::DailySuit> sequence(CardsToWin - 1, userReward);
  // At nine cards, two winners and two of each other suit fill exactly eight places, so open is
  // not empty when drawn from.
  while (std::ssize(sequence) < length - 1) {
    const auto suit = open[random.Range(0, static_cast<int>(open.size()))];
    sequence.push_back(suit);
    if (std::ranges::count(sequence, suit) == CardsToWin - 1) std::erase(open, suit);
  }
  std::ranges::shuffle(sequence, random);
  // Added after the shuffle so that it stays last.
  sequence.push_back(userReward);
  return sequence;
}

}  // namespace zelmora::shop::DailyRewardWinnerSuitSequencer
