/*
 * Moves the cards of a match between hands, pile and collected sets, and picks a question for a
 * bot. The methods that change the table do not test whether a move is legal and never change
 * `Turn`, so callers check `IsLegal` first and set `Turn` themselves. `Answer` and `Draw` both act
 * for the seat in `Turn`, and `ChooseAsk` reads the `KnownRanks` that `Answer` and `Collect` keep
 * up to date.
 */
#include "standin/gofish/go_fish_state.h"

#include <algorithm>
#include <numeric>

namespace zelmora::standin {
namespace {

Cards TakeRank(Cards& hand, int rank) {
  Cards taken;
  std::ranges::copy_if(hand, std::back_inserter(taken), [rank](Card card) { return card.Rank == rank; });
  std::erase_if(hand, [rank](Card card) { return card.Rank == rank; });
  return taken;
}

}  // namespace

int GoFishState::CountOf(int seat, int rank) const {
  return static_cast<int>(std::ranges::count(Hands.at(seat), rank, &Card::Rank));
}

bool GoFishState::IsLegal(Ask ask) const {
  return ask.Target != Turn && CountOf(Turn, ask.Rank) > 0;
}

int GoFishState::SetsCollected() const {
  return std::reduce(Scores.begin(), Scores.end());
}

// Answers the first rank whose fourth card turns up. A hand with two sets needs another call after
// `Collect`.
std::optional<int> GoFishState::FullSetOf(int seat) const {
  constexpr int SetSize = 4;
  std::array<int, Card::Ace + 1> held{};
  for (const Card card : Hands.at(seat)) {
    if (++held.at(card.Rank) == SetSize) return card.Rank;
  }
  return std::nullopt;
}

// `seat` may lie past the last one: with four seats, 4 wraps to 0. Some hand or the pile must hold
// a card, or the loop would not end.
int GoFishState::FirstAbleFrom(int seat) const {
  while (Pile.empty() && Hands.at(seat % SeatCount).empty()) ++seat;
  return seat % SeatCount;
}

// The digits follow one another without separators. With four seats, turn 0, 32 cards in the pile,
// no scores and five cards each, this gives 03200005555.
std::string GoFishState::Hash() const {
  std::string hash = std::to_string(Turn) + std::to_string(Pile.size());
  for (const int score : Scores) hash += std::to_string(score);
  for (const Cards& hand : Hands) hash += std::to_string(hand.size());
  return hash;
}

Cards GoFishState::Answer(Ask ask) {
  // The question alone reveals that the asker holds the rank, so it is noted even when the target
  // has nothing to give.
  KnownRanks.at(Turn).insert(ask.Rank);
  KnownRanks.at(ask.Target).erase(ask.Rank);
  Cards given = TakeRank(Hands.at(ask.Target), ask.Rank);
  std::ranges::copy(given, std::back_inserter(Hands.at(Turn)));
  return given;
}

Card GoFishState::Draw() {
  // The pile must not be empty.
  const Card card = Pile.front();
  Pile.erase(Pile.begin());
  Hands.at(Turn).push_back(card);
  return card;
}

void GoFishState::Collect(int seat, int rank) {
  TakeRank(Hands.at(seat), rank);
  KnownRanks.at(seat).erase(rank);
  ++Scores.at(seat);
}

GoFishState::Ask ChooseAsk(const GoFishState& state, Dice& dice) {
  const Cards& hand = state.Hands.at(state.Turn);
  std::vector<int> targets;
  std::vector<GoFishState::Ask> certain;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (seat == state.Turn || state.Hands.at(seat).empty()) continue;
    targets.push_back(seat);
    for (const int rank : state.KnownRanks.at(seat)) {
      if (state.CountOf(state.Turn, rank) > 0) certain.push_back({seat, rank});
    }
  }
  // A bot forgets one time in four, or nobody would ever beat it.
  if (!certain.empty() && RandomBelow(4, dice) != 0) return certain.at(RandomBelow(certain.size(), dice));
  // All the other hands are empty, so this question must miss, but its target is still a legal
  // one.
  if (targets.empty()) targets.push_back((state.Turn + 1) % SeatCount);
  return {targets.at(RandomBelow(targets.size(), dice)), hand.at(RandomBelow(hand.size(), dice)).Rank};
}

}  // namespace zelmora::standin
