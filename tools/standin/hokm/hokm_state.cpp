/*
 * Holds the rules of a Hokm hand: the order of cards, what may be played, who takes a trick and
 * what the hand scores. Each seat's card goes through `PlayCard`, a full trick through
 * `TakeTrick`, and the finished hand through `ScoreHand`. `PlayCard` does not check the card
 * against `LegalCards`.
 */
#include "standin/hokm/hokm_state.h"

namespace zelmora::standin {

int HokmState::Strength(Card card, int trump) {
  const bool ace = card.Rank == Card::Ace;
  // A king is worth 12 in a suit mode, 13 under `Seras`, 2 under `Naras` and 1 under `TakNaras`.
  switch (trump) {
    case Seras:
      return ace ? 1 : card.Rank;
    case Naras:
      return 15 - card.Rank;
    case TakNaras:
      return ace ? 13 : 14 - card.Rank;
    default:
      return card.Rank - 1;
  }
}

Cards HokmState::LegalCards() const {
  const Cards& hand = Hands.at(Turn);
  if (Trick.empty()) return hand;
  Cards following = hand;
  std::erase_if(following, [lead = Trick.front().Played.Suit](Card card) { return card.Suit != lead; });
  return following.empty() ? hand : following;
}

bool HokmState::Beats(Card card, Card best) const {
  // No card has a no-trump code as its suit, so in those modes only the suit led can win.
  return card.Suit == best.Suit ? Strength(card, Trump) > Strength(best, Trump) : card.Suit == Trump;
}

HokmState::Play HokmState::Best() const {
  Play best = Trick.front();
  for (const Play& play : Trick) {
    if (Beats(play.Played, best.Played)) best = play;
  }
  return best;
}

std::string HokmState::Hash() const {
  using std::to_string;
  // With tricks at 3 to 2 and seat 3 to move with eight cards, this gives 32118.
  return to_string(Tricks[0]) + to_string(Tricks[1]) + to_string(TeamOf(Turn)) + to_string(Turn % 2) +
         to_string(Hands.at(Turn).size());
}

void HokmState::PlayCard(Card card) {
  std::erase(Hands.at(Turn), card);
  Trick.push_back({Turn, card});
  Turn = SeatAfter(Turn);
}

HokmState::Play HokmState::TakeTrick() {
  const Play best = Best();
  for (const Play& play : Trick) Gone.push_back(play.Played);
  Trick.clear();
  ++Tricks.at(TeamOf(best.Seat));
  Turn = best.Seat;
  return best;
}

HokmState::Win HokmState::ScoreHand(int winningTeam) {
  const bool hakemLost = TeamOf(Hakem) != winningTeam;
  // The winners score 1 if the losers took a trick. Otherwise they score 2, or 3 when the losers
  // are the Hakem's team.
  const Win win = Tricks.at(1 - winningTeam) > 0 ? Win::Normal : hakemLost ? Win::TrumpCot : Win::Cot;
  Scores.at(winningTeam) += static_cast<int>(win) + 1;
  if (hakemLost) Hakem = SeatAfter(Hakem);
  Turn = Hakem;
  Tricks = {};
  Hands = {};
  Gone.clear();
  Now = Phase::BetweenHands;
  return win;
}

}  // namespace zelmora::standin
