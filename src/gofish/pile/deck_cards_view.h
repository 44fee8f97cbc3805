#pragma once

#include "gofish/cards/board_card_view.h"
#include "gofish/mirror/deck_cards_container.h"
#include "table/cards/pile.h"

namespace zelmora::gofish {

/// The draw pile: face-down cards scattered over the middle of the table, which is this item's centre.
class DeckCardsView : public table::Pile {
  Q_OBJECT
  QML_ELEMENT
  /// Where a drawn card is shown before it goes to a hand.
  ZELMORA_REFERENCE(QQuickItem, initialCardPos)
  /// Where the cards' centres may lie.
  ZELMORA_REFERENCE(QQuickItem, cardsSpreadArea)
  /// The local player has a card to take.
  ZELMORA_PROPERTY(bool, open, Open)

 public:
  using Pile::Pile;

  void Init(DeckCardsContainer& deck) { _deck = &deck; }

  /// Replaces the pile by as many cards as the mirror counts: after a pause they form a ring and fly apart.
  Task<> Build();

  [[nodiscard]] QPointF InitialPos() const { return Transform(_initialCardPos).WorldPosition(); }
  void SetCardsInteractable(bool interactable);

  /// A random card for a local draw without a tap. None when there is no card, or the one chosen cannot be revealed.
  [[nodiscard]] BoardCardView* PickCardToReveal() const;
  /// Takes the card out of the pile and reveals it for the local player.
  Task<> Reveal(BoardCardView* card, CancellationToken cancel);
  /// Shows another seat thinking and drawing. The pile loses a card even when that is cancelled.
  Task<> TransferACardAnonymousToPlayer(CancellationToken cancel);
  /// A card has reached a hand without being shown.
  void DiscardACard();

  /// A card of the open pile was tapped.
  Event<BoardCardView*> CardTapped;

 private:
  [[nodiscard]] int CardsToShow() const;
  void AddCardOnRing(int index, int count);
  Task<> Spread(CancellationToken cancel);
  [[nodiscard]] BoardCardView* RandomRestingCard() const;

  Injection _injection{this, &DeckCardsView::Init};
  DeckCardsContainer* _deck = nullptr;
  CancellationSource _build;
  int _anonymousDraws = 0;
};

}  // namespace zelmora::gofish
