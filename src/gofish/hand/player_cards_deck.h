#pragma once

#include <memory>

#include "gofish/hand/loose_cards.h"
#include "gofish/pile/deck_cards_view.h"
#include "gofish/turn/arrival.h"
#include "gofish/turn/presentation_tokens.h"
#include "gofish/turn/turn_state.h"
#include "table/cards/cards_factory.h"
#include "table/cards/hand.h"

namespace zelmora::gofish {

/// The hand of one seat, and every change that it goes through. This item's centre is the top of its fan.
class PlayerCardsDeck : public table::Hand {
  Q_OBJECT
  QML_ELEMENT
  /// Its children are the places where the cards of a completed set are laid out, and its centre is where they gather.
  ZELMORA_REFERENCE(QQuickItem, collectCardsPlaces)

 public:
  using Hand::Hand;

  void Init(table::ICardsFactory& cardsFactory, ICardViewFactory& cardViewFactory, DeckCardsView& pile,
            PresentationTokens& tokens, TurnState& turn);
  void SetOwner(int seat, Holder holder);
  /// Replaces the hand. With animation its cards lie stacked for a moment and then fan out.
  Task<> Build(CardList hand, bool withAnimation);

  /// In the order in which they are shown.
  [[nodiscard]] std::vector<HandCardView*> Cards() const { return Row().All<HandCardView>(); }
  /// Sorts the local hand by rank and lays the fan out anew.
  Task<> ForceArrangeCards(bool withAnimation);
  void OnTurnChanged(bool isMyTurn);
  void SetCardsInteractable(bool interactable);
  void LowerPickedCard(TweenTime delay);

  /// Notes cards that are on their way to this hand.
  [[nodiscard]] std::shared_ptr<Arrival> Expect(CardList cards);
  /// Every card that is still on its way joins the hand at once.
  void CompletePendingArrivals();

  /// A card from the pile joins the hand at the reveal point; the local player's is turned up there first.
  Task<> AddDrawnCard(GoFishCardData data);
  /// After `pause`, flies every card of the given cards' ranks towards `target`, and yields them.
  Task<CardViews> DrawCardsToTransfer(CardList givenCards, PlayerCardsDeck* target, Duration pause,
                                      CancellationToken cancel);
  Task<> OnRequestedCardsForMeTransfered(CardViews cards);
  /// Shows the set of that rank and flies it to `scorePoint`.
  Task<> CollectCards(int rank, QQuickItem* scorePoint);

  /// A drawn card has been shown and is about to take its place.
  Event<> CardDrawn;

 private:
  HandCardView* AddCard(GoFishCardData data);
  HandCardView* AddCardAtRevealPoint(GoFishCardData data);
  void Adopt(HandCardView* card);
  /// Takes them out of the hand.
  CardViews TakeCardsOfRanks(const CardList& ranks);
  void FollowReach() override { ForceArrangeCards(false); }
  [[nodiscard]] bool IsChoosing() const { return _holder == Holder::Local && _turn->IsChoosing(_seat); }

  Injection _injection{this, &PlayerCardsDeck::Init};
  table::ICardsFactory* _cardsFactory = nullptr;
  ICardViewFactory* _cardViewFactory = nullptr;
  IDeckCardsView* _pile = nullptr;
  PresentationTokens* _tokens = nullptr;
  const TurnState* _turn = nullptr;
  int _seat = NoSeat;
  Holder _holder = Holder::Other;
  std::vector<std::shared_ptr<Arrival>> _arrivals;
};

}  // namespace zelmora::gofish
