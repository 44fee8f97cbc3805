#pragma once

#include <optional>
#include <vector>

#include "hokm/table/board/card_in_main_deck.h"
#include "hokm/table/seats/player_controller.h"
#include "table/cards/cards_factory.h"
#include "table/cards/pile.h"

namespace zelmora::hokm {

/// The pile in the middle of the table, from which the Hakem is picked and the cards are dealt; its first card lies on
/// top. It only moves pictures: the hands get their cards from the board.
class CardDealerView : public table::Pile {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Pile::Pile;

  /// Lays out a pile of these cards.
  void Init(CardList cards, QString packId);
  /// Also ends a running pick or deal.
  void RemoveCardBacks();

  /// Turns up cards from seat to seat, until the Hakem is known and gets an Ace.
  Task<> PlayChooseTrumpCallerAnimation();
  void TrumpCallerChose(PlayerAddress hakem) { _trumpAddress = hakem; }

  /// A deal ends normally when its pile is removed.
  Task<> PlayInitialDealAnimation();
  Task<> PlaySecondDealAnimation();

 private:
  void InjectionInit(Seats& players, table::ICardsFactory& cardsFactory);
  void CreateCards(std::size_t count);
  [[nodiscard]] std::vector<CardInMainDeck*> CardsInMainDeck() const { return Row().All<CardInMainDeck>(); }
  [[nodiscard]] Seats GetSortedPlayer() const;
  Task<> DealCards(std::size_t totalCount, std::size_t initialIndex, std::size_t countPerDeal);
  void FlyAway(CardInMainDeck* card, QPointF destination, TweenTime delay);
  /// One rustle for the cards that leave the pile together, as a batch's last card and the next batch's first do.
  void Rustle();

  Injection _injection{this, &CardDealerView::InjectionInit};
  const Seats* _players = nullptr;
  const table::ICardsFactory* _cardsFactory = nullptr;
  CardList _cardsData;
  QString _equippedCardPackId;
  std::optional<PlayerAddress> _trumpAddress;
  std::optional<Duration> _lastRustle;
};

}  // namespace zelmora::hokm
