#pragma once

#include <map>

#include "hokm/table/board/card_dealer_view.h"

namespace zelmora::hokm {

/// The middle of the table. It owns the 52 cards of a hand, lends them to the seats, and shows the current trick.
class BoardController : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::hokm::CardDealerView, dealer)

 public:
  using CommonBehaviour::CommonBehaviour;

  [[nodiscard]] CardDealerView& Dealer() const { return *_dealer; }
  /// In the order played.
  [[nodiscard]] const CardViews& PlayedCards() const { return _playedCards; }

  void InitDeck(QString packId);
  void InitCardDealer();
  /// Stops at the first card that the pool does not have.
  [[nodiscard]] CardViews GetCards(const CardList& cards) const;
  void AddCardToBoard(CardController* card);
  /// Sends the trick to its winner.
  void RoundFinished(const PlayerController& winner);
  /// Removes the pile and every card, wherever it is, and fills the pool anew.
  void Clean();

 private:
  void Init(table::ICardsFactory& cardsFactory) { _cardsFactory = &cardsFactory; }
  void FillCardsDeck();

  Injection _injection{this, &BoardController::Init};
  const table::ICardsFactory* _cardsFactory = nullptr;
  QString _equippedCardPackId = u"cardpack_0"_s;
  std::map<HokmCardData, Ref<CardController>> _deck;
  CardViews _playedCards;
};

}  // namespace zelmora::hokm
