#pragma once

#include <memory>

#include "gofish/hand/hand_cards_arranger.h"
#include "gofish/hand/loose_cards.h"
#include "gofish/pile/deck_cards_view.h"
#include "gofish/turn/arrival.h"
#include "gofish/turn/presentation_tokens.h"
#include "gofish/turn/turn_state.h"
#include "table/cards/cards_factory.h"
#include "table/cards/hand.h"

namespace zelmora::gofish {

class PlayerCardsDeck;

/// What a seat and the sequencer may do with the hand of a seat.
class IPlayerCardsDeck {
 public:
  virtual ~IPlayerCardsDeck() = default;

  /// Takes the seat and deals it its starting hand: the cards lie stacked for a moment and then fan out.
  virtual Task<> Init(CardList initialCards, int seat, Holder holder) = 0;
  virtual void OnTurnChanged(bool isMyTurn) = 0;
  /// The hand's item, which the cards that arrive join.
  [[nodiscard]] virtual platform::Transform Transform() const = 0;
  /// Sorts the local hand by rank and lays the fan out anew, cutting short the arrangement before.
  virtual Task<> ForceArrangeCards(bool withAnimation) = 0;
  virtual void SetCardsInteractable(bool interactable) = 0;
  /// After `pause`, flies every card of the given cards' ranks towards `target`, and yields them.
  virtual Task<CardViews> DrawCardsToTransfer(CardList givenCards, PlayerCardsDeck* target, Duration pause,
                                              CancellationToken cancel) = 0;
  /// Takes in the cards that another hand gave.
  virtual Task<> OnRequestedCardsForMeTransfered(CardViews cards) = 0;
  /// Shows the set of that rank and flies it to `scorePoint`.
  virtual Task<> CollectCards(int rank, QQuickItem* scorePoint) = 0;
  /// The local player's card from the pile joins the hand at the reveal point, turned up there first.
  virtual Task<> AddDrawnCard(GoFishCardData data) = 0;
  /// Another seat's card from the pile joins the hand at the reveal point, face down.
  virtual Task<> AddAnonymousCardToDeck(GoFishCardData data) = 0;
  /// Replaces the hand at once, laid out without animation.
  virtual Task<> OnSync(CardList hand) = 0;

 protected:
  IPlayerCardsDeck() = default;
  IPlayerCardsDeck(const IPlayerCardsDeck&) = default;
  IPlayerCardsDeck& operator=(const IPlayerCardsDeck&) = default;
};

/// The hand of one seat, and every change that it goes through. This item's centre is the top of its fan.
class PlayerCardsDeck : public table::Hand, public IPlayerCardsDeck {
  Q_OBJECT
  QML_ELEMENT
  /// Its children are the places where the cards of a completed set are laid out, and its centre is where they gather.
  ZELMORA_REFERENCE(QQuickItem, collectCardsPlaces)

 public:
  static constexpr double CurveRadius = table::FanShape::CurveRadius;

  using Hand::Hand;

  void Init(table::ICardsFactory& cardsFactory, ICardViewFactory& cardViewFactory, DeckCardsView& pile,
            PresentationTokens& tokens, TurnState& turn);
  Task<> Init(CardList initialCards, int seat, Holder holder) override;
  /// Gives the hand to a seat without dealing it; a hand that is first met at a resynchronisation needs it.
  void SetOwner(int seat, Holder holder);
  Task<> OnSync(CardList hand) override;

  [[nodiscard]] platform::Transform Transform() const override {
    return platform::Transform(const_cast<PlayerCardsDeck*>(this));
  }
  /// In the order in which they are shown.
  [[nodiscard]] std::vector<HandCardView*> Cards() const { return Row().All<HandCardView>(); }
  Task<> ForceArrangeCards(bool withAnimation) override;
  void OnTurnChanged(bool isMyTurn) override;
  void SetCardsInteractable(bool interactable) override;
  void LowerPickedCard(TweenTime delay);

  /// Notes cards that are on their way to this hand.
  [[nodiscard]] std::shared_ptr<Arrival> Expect(CardList cards);
  /// Every card that is still on its way joins the hand at once.
  void CompletePendingArrivals();

  Task<> AddDrawnCard(GoFishCardData data) override;
  Task<> AddAnonymousCardToDeck(GoFishCardData data) override;
  Task<CardViews> DrawCardsToTransfer(CardList givenCards, PlayerCardsDeck* target, Duration pause,
                                      CancellationToken cancel) override;
  Task<> OnRequestedCardsForMeTransfered(CardViews cards) override;
  Task<> CollectCards(int rank, QQuickItem* scorePoint) override;

  /// A drawn card has been shown and is about to take its place.
  Event<> CardDrawn;

 private:
  /// Replaces the hand. With animation its cards lie stacked for a moment and then fan out.
  Task<> Build(CardList hand, bool withAnimation);
  HandCardView* AddCard(GoFishCardData data);
  HandCardView* AddCardAtRevealPoint(GoFishCardData data);
  /// The end of a draw that the seat shows: the card takes its place in the fan, dimmed as `dims` says then.
  Task<> PlaceDrawnCard(Ref<HandCardView> card, CancellationToken cancel, bool (PlayerCardsDeck::*dims)() const);
  [[nodiscard]] bool DimsMyDraw() const { return !_turn->IsChoosing(_seat); }
  [[nodiscard]] bool DimsArrivals() const { return _turn->DimsArrivalsAt(_seat); }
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
  HandCardsArranger _handCardsArranger;
  CancellationSource _arrangeCardsCancellationToken;
  int _seat = NoSeat;
  Holder _holder = Holder::Other;
  std::vector<std::shared_ptr<Arrival>> _arrivals;
};

}  // namespace zelmora::gofish
