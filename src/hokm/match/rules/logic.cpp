/*
 * Applies the steps of a hand to one shared state: the teams, the board, the turn, the trump and
 * its caller. `Init` is followed by the trump caller, the first deal, the trump and the second
 * deal; then `PlayCard` fills a trick and `RoundResult` closes it, until `HandResult` clears the
 * hand. `Sync` can replace most of that state at once.
 */
#include "hokm/match/rules/logic.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace zelmora::hokm {
namespace {

int PointsFor(WinStatus status) {
  switch (status) {
    case WinStatus::Normal:
      return 1;
    case WinStatus::Cot:
      return 2;
    case WinStatus::TrumpCot:
      return 3;
  }
  return 0;
}

/// Counts come from the server, so they stop at the end of the range in place of overflowing.
void AddTo(int& count, int gain) {
  // Makes room before adding: with a gain of 3, a count at the maximum is first cut to 3 less and
  // ends at the maximum again.
  count = std::min(count, std::numeric_limits<int>::max() - gain) + gain;
}

}  // namespace

int Logic::PlayerCount() const {
  std::size_t count = 0;
  for (const Team& team : Teams) count += team.Members.size();
  return static_cast<int>(count);
}

const HokmPlayer& Logic::PlayerAt(PlayerAddress address) const {
  return TeamAt(address.TeamIndex).Members.at(static_cast<std::size_t>(address.PlayerIndex));
}

void Logic::Init(std::vector<Team> teams, records::MatchConfig matchConfig) {
  Teams = std::move(teams);
  Board = hokm::Board();
  _currentConfig = std::move(matchConfig);
  _turnIndex = hokm::TurnIndex();
  _gameState = EGameState::TrumpCallerSelect;
}

void Logic::SetTrumpCaller(PlayerAddress caller) {
  _trumpCaller = caller;
  _turnIndex.Set(caller);
  _gameState = EGameState::InitialDeal;
}

void Logic::SetInitialDeal(const Deal& cards) {
  // Replaces the hand of a seat, whereas `SetSecondDeal` adds to it, so the first deal has to come
  // first.
  for (const auto& [address, hand] : cards) ChangePlayer(address).Deck = hand;
  _gameState = EGameState::TrumpSelect;
}

void Logic::SetTrump(ETrumpSuit trump) {
  _currentTrump = trump;
  _gameState = EGameState::CardPlay;
}

void Logic::SetSecondDeal(const Deal& cards) {
  for (const auto& [address, hand] : cards) ChangePlayer(address).AddCards(hand);
}

void Logic::PlayCard(HokmCardData card, PlayerAddress address) {
  HokmPlayer& player = ChangePlayer(address);
  player.RemoveCard(card);
  // The player is copied after the card has left the hand, so the copy no longer holds it.
  Board.PlayedCards.push_back({card, player});
  _turnIndex.Set(TurnIndex::ChangeCounterClockWise(_turnIndex.Index()));
}

void Logic::RoundResult(const PlayedCard& winner) {
  AddTo(ChangeTeam(winner.Value.Address.TeamIndex).Tricks, 1);
  // The winner leads the next trick, which overrides the step that `PlayCard` made after the last
  // card.
  _turnIndex.Set(winner.Value.Address);
  Board.PlayedCards.clear();
}

void Logic::HandResult(int winnerTeamIndex, WinStatus winStatus) {
  AddTo(ChangeTeam(winnerTeamIndex).Score, PointsFor(winStatus));
  for (Team& team : Teams) {
    team.Tricks = 0;
    for (HokmPlayer& player : team.Members) player.Deck.clear();
  }
  Board = hokm::Board();
  // A sync may bring a caller that is no seat; its number, such as -3 for {-1,-1}, would make the
  // lookup below throw.
  if (_trumpCaller.IsSeat() && _trumpCaller.TeamIndex != winnerTeamIndex) {
    // The next seat in play belongs to the other team: from {0,0}, number 0, the crown and the
    // turn go to number 3, {1,1}.
    _turnIndex.Set(TurnIndex::ChangeCounterClockWise(_turnIndex.GetTurnIndex(_trumpCaller)));
    _trumpCaller = _turnIndex.Address();
  }
  _gameState = EGameState::Init;
}

void Logic::Sync(const SyncData& data) {
  Teams = data.Teams;
  _currentTrump = data.CurrentTrump;
  _trumpCaller = data.TrumpCaller;
  _gameState = data.GameState;
  _turnIndex.Set(data.TurnIndex);
  // The trick is taken over as well, but the deck of the board stays as it was.
  Board.PlayedCards = data.PlayedCard;
}

bool Logic::IsCardPlayable(HokmCardData card, const HokmPlayer& player) const {
  if (Board.PlayedCards.empty()) return true;
  const Suit lead = Board.PlayedCards.front().Key.Suit;
  return card.Suit == lead || !player.HasCardWithSuit(lead);
}

CardList Logic::PlayableCards(std::span<const HokmCardData> cards, const HokmPlayer& player) const {
  CardList playable;
  std::ranges::copy_if(cards, std::back_inserter(playable),
                       [&](HokmCardData card) { return IsCardPlayable(card, player); });
  return playable;
}

PlayedCard Logic::DecideTrick() const {
  const Suit lead = Board.PlayedCards.at(0).Key.Suit;
  return std::ranges::max(Board.PlayedCards, {}, [&](const PlayedCard& played) {
    const HokmCardData card = played.Key;
    // A card that neither follows suit nor is a trump gets -1, below the lowest value of 0, so it
    // cannot win. With hearts led and spades as trump, the two of spades has 100, the ace of
    // hearts 13 and the ace of clubs -1.
    return card.Suit == lead || card.IsTrump(_currentTrump) ? card.GetValue(_currentTrump) : -1;
  });
}

Deal Logic::DrawForAll(int cardCount) {
  Deal deal;
  for (const Team& team : Teams) {
    for (const HokmPlayer& player : team.Members) {
      // A seat that cannot be served in full gets no entry: at 14 cards each, a full deck serves
      // three seats and the 10 left over stay in it.
      if (Board.DeckCount() >= cardCount) deal[player.Address] = Board.DrawRandom(cardCount);
    }
  }
  return deal;
}

Deal Logic::DrawSpecific(const Deal& requested) {
  Deal deal;
  for (const auto& [address, cards] : requested) {
    // Creates the entry up front, so a seat whose cards are all gone still appears, with an empty
    // hand.
    CardList& hand = deal[address];
    for (const auto& card : Board.Draw(cards)) {
      if (card) hand.push_back(*card);
    }
  }
  return deal;
}

HokmPlayer& Logic::ChangePlayer(PlayerAddress address) {
  return ChangeTeam(address.TeamIndex).Members.at(static_cast<std::size_t>(address.PlayerIndex));
}

}  // namespace zelmora::hokm
