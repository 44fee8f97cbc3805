/*
 * Ties a seated user to the cards of that seat and offers the edits by which the mirror changes a
 * hand. The index is read from the user, so the seat number is kept in one place.
 */
#pragma once

#include <algorithm>

#include "core/scenes/scene_change_data.h"
#include "gofish/commands/go_fish_card_data.h"

namespace zelmora::gofish {

using GoFishUser = core::SeatUserInfo;

/// One seat of the table: who sits there and what they hold.
struct GoFishPlayer {
  [[nodiscard]] int Index() const { return User.Index; }
  [[nodiscard]] int HandCount() const { return static_cast<int>(Hand.size()); }
  [[nodiscard]] const QString& GetUserId() const { return User.UserId(); }
  [[nodiscard]] bool IsBot() const { return User.IsBot(); }

  void AddCard(GoFishCardData card) { Hand.push_back(card); }
  void AddCard(const CardList& cards) { Hand.insert(Hand.end(), cards.begin(), cards.end()); }
  // Listed cards that the hand lacks are ignored, and the cards that remain keep their order.
  void RemoveCards(const CardList& cards) {
    std::erase_if(Hand, [&](GoFishCardData card) { return std::ranges::find(cards, card) != cards.end(); });
  }
  void RemoveCardsOfRank(int rank) {
    std::erase_if(Hand, [rank](GoFishCardData card) { return card.Rank == rank; });
  }

  GoFishUser User;
  CardList Hand;  ///< In the order of arrival.
};

}  // namespace zelmora::gofish
