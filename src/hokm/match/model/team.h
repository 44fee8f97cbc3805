#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "hokm/match/model/hokm_card_data.h"
#include "hokm/match/model/player_address.h"

namespace zelmora::hokm {

enum class EPlayerType { HUMAN = 0, BOT = 1 };

/// The player on one seat, with the hand in the order dealt.
struct HokmPlayer {
  QString UserId;
  PlayerAddress Address;
  EPlayerType Type{};
  CardList Deck;

  int DeckCount() const { return static_cast<int>(Deck.size()); }
  bool HasCard(HokmCardData card) const { return std::ranges::count(Deck, card) > 0; }
  bool HasCardWithSuit(Suit suit) const { return std::ranges::count(Deck, suit, &HokmCardData::Suit) > 0; }
  void AddCards(std::span<const HokmCardData> cards) { Deck.insert(Deck.end(), cards.begin(), cards.end()); }

  /// False when the hand does not hold the card.
  bool RemoveCard(HokmCardData card) {
    const auto held = std::ranges::find(Deck, card);
    if (held == Deck.end()) return false;
    Deck.erase(held);
    return true;
  }
};
ZELMORA_RECORD(HokmPlayer, UserId, Address, Type, Deck);

/// Two partners. A team's place in the list of teams is its `TeamIndex`, a member's place its `PlayerIndex`.
struct Team {
  int Index = 0;
  int Tricks = 0;  ///< Won in this hand.
  int Score = 0;
  std::vector<HokmPlayer> Members;
};
ZELMORA_RECORD(Team, Index, Tricks, Score, Members);

/// A card on the board and who played it, under the names that they have on the wire.
struct PlayedCard {
  HokmCardData Key;
  HokmPlayer Value;  ///< A snapshot: only its address stays true.
};
ZELMORA_RECORD(PlayedCard, Key, Value);

/// The cards that each seat gets.
using Deal = std::map<PlayerAddress, CardList>;

}  // namespace zelmora::hokm
