#pragma once

#include "gofish/cards/card_view_factory.h"
#include "gofish/mirror/deck_cards_container.h"
#include "gofish/pile/i_deck_cards_view.h"
#include "table/cards/pile.h"

namespace zelmora::gofish {

/// The draw pile: face-down cards scattered over the middle of the table, which is this item's centre.
class DeckCardsView : public table::Pile, public IDeckCardsView {
  Q_OBJECT
  QML_ELEMENT
  /// Where a drawn card is shown before it goes to a hand.
  ZELMORA_REFERENCE(QQuickItem, initialCardPos)
  /// Where the cards' centres may lie.
  ZELMORA_REFERENCE(QQuickItem, cardsSpreadArea)
  /// The local player has a card to take.
  ZELMORA_PROPERTY(bool, open, Open)
  /// The carpet lies ready under the pile; until then the pile is not laid out.
  ZELMORA_PROPERTY(bool, tableLaid, TableLaid, true)

 public:
  using Pile::Pile;

  void Init(DeckCardsContainer& deckCardsContainer, ICardViewFactory& cardViewFactory);

  [[nodiscard]] QPointF InitialPos() const override { return platform::Transform(_initialCardPos).WorldPosition(); }
  [[nodiscard]] bool DoesHaveAnyCard() const override { return Pile::DoesHaveAnyCard(); }
  Task<> Init() override;
  void SetCardsInteractable(bool interactable) override;
  void AfterRevealed(BoardCardView& cardView) override { Row().Remove(&cardView); }
  Task<> TransferACardAnonymousToPlayer(CancellationToken cancel) override;
  bool TransferACardToLocalPlayer() override;
  Task<> OnSync(int count) override;

  /// A card has reached a hand without being shown.
  void DiscardACard();

  /// The local player draws this card of the open pile.
  Event<BoardCardView*> CardChosen;

 private:
  [[nodiscard]] int CardsToShow() const;
  void AddCardOnRing(int index, int count);
  Task<> Spread(CancellationToken cancel);
  [[nodiscard]] BoardCardView* RandomRestingCard() const;

  Injection _injection{this, &DeckCardsView::Init};
  DeckCardsContainer* _deck = nullptr;
  ICardViewFactory* _cardViewFactory = nullptr;
  CancellationSource _build;
  int _anonymousDraws = 0;
};

}  // namespace zelmora::gofish
