/*
 * Picks trumps and cards by fixed rules, with no chance involved, so equal states give equal
 * moves. `ChooseCard` looks at the hand of the seat to move, the current trick and the finished
 * tricks, but not at the other hands. It saves strength when the partner's play looks sure to win,
 * and otherwise tries to win as cheaply as seems sensible.
 */
#include "standin/hokm/hokm_bot.h"

#include <algorithm>

namespace zelmora::standin {
namespace {

/// A suit promises tricks by its length, a no-trump mode only by the cards at the top of its order.
int PromiseOf(const Cards& hand, int trump) {
  constexpr int LengthBonus = 10;
  constexpr int WeakestHonour = 10;
  int promise = 0;
  for (const Card card : hand) {
    const int strength = HokmState::Strength(card, trump);
    // A two of trumps adds 11 and an ace 23. In a no-trump mode the strengths 10 to 13 add 11 to
    // 14, and weaker cards nothing.
    if (card.Suit == trump) promise += LengthBonus + strength;
    if (trump > Card::Spades && strength >= WeakestHonour) promise += strength + 1;
  }
  return promise;
}

/// Whether no other seat can still hold a stronger card of the suit.
bool IsMaster(const HokmState& state, Card card) {
  const int strength = HokmState::Strength(card, state.Trump);
  const auto stronger = [&](Card other) {
    return other.Suit == card.Suit && HokmState::Strength(other, state.Trump) > strength;
  };
  const auto accountedFor =
      std::ranges::count_if(state.Gone, stronger) + std::ranges::count_if(state.Hands.at(state.Turn), stronger);
  // Exactly 13 minus `strength` cards are stronger. A queen of a trump suit has 11, so it is
  // master once king and ace are both gone or in this hand.
  return strength + accountedFor == 13;
}

Card Cheapest(const HokmState& state, const Cards& cards) {
  constexpr int TrumpWorth = 100;
  // The surcharge exceeds the top strength of 13, so even the lowest trump costs more than a plain
  // ace.
  return std::ranges::min(cards, {}, [&state](Card card) {
    return HokmState::Strength(card, state.Trump) + (card.Suit == state.Trump ? TrumpWorth : 0);
  });
}

Card MasterOrCheapest(const HokmState& state, const Cards& cards) {
  Cards masters = cards;
  std::erase_if(masters, [&state](Card card) { return !IsMaster(state, card); });
  return Cheapest(state, masters.empty() ? cards : masters);
}

}  // namespace

int ChooseTrump(const Cards& hand, bool noTrumpAllowed) {
  int best = Card::Hearts;
  for (int trump = best + 1; trump <= (noTrumpAllowed ? HokmState::TakNaras : Card::Spades); ++trump) {
    // A tie keeps the lower code.
    if (PromiseOf(hand, trump) > PromiseOf(hand, best)) best = trump;
  }
  return best;
}

Card ChooseCard(const HokmState& state) {
  const Cards legal = state.LegalCards();
  if (state.Trick.empty()) return MasterOrCheapest(state, legal);

  const auto best = state.Best();
  const int lead = state.Trick.front().Played.Suit;
  const bool playsLast = state.Trick.size() == SeatCount - 1;
  const bool partnerLeads = HokmState::TeamOf(best.Seat) == HokmState::TeamOf(state.Turn);
  if (partnerLeads && (playsLast || best.Played.Suit != lead || IsMaster(state, best.Played))) {
    return Cheapest(state, legal);
  }

  Cards winners = legal;
  std::erase_if(winners, [&](Card card) { return !state.Beats(card, best.Played); });
  if (winners.empty()) return Cheapest(state, legal);
  // All winners share one suit: the one led, or trumps when the hand has none of it.
  const bool cuts = winners.front().Suit != lead;
  return playsLast || cuts ? Cheapest(state, winners) : MasterOrCheapest(state, winners);
}

}  // namespace zelmora::standin
