/*
 * Keeps one seat's hand and plays how cards enter and leave it. The `Init` that takes the services
 * comes first, since the flows read the pointers it stores. The holder must be set before a card
 * is made, because `Adopt` passes it on to the card. Changes to the hand are followed by
 * `ForceArrangeCards`, which lays the fan again. Cards that leave go through `TakeCardsOfRanks`
 * into `LooseCards`, and from there to another hand or to the score.
 */
#include "gofish/hand/player_cards_deck.h"

#include "core/audio/audio.h"
#include "core/log/game_log.h"
#include "gofish/hand/hand_cards_arranger.h"
#include "platform/scene/place_watch.h"

namespace zelmora::gofish {
namespace {

constexpr auto GoFishCardsPackId = "cardpack_gofish"_L1;
constexpr auto BounceStagger = 60ms;
constexpr auto SetMove = 200ms;
constexpr auto SetPause = 250ms;

/// Starts `step` for every card, with its place among them, and ends when all have.
template <class Step>
Task<> ForEachCard(const LooseCards& cards, const CancellationToken& cancel, Step step) {
  std::vector<Task<>> steps;
  // Destroyed cards are left out, so the indexes have no gaps. All steps are called before
  // anything is awaited; callers stagger them by index.
  for (int index = 0; HandCardView * card : cards.All()) steps.push_back(step(card, index++));
  return WithCancellation(WhenAll(steps), cancel);
}

}  // namespace

void PlayerCardsDeck::Init(table::ICardsFactory& cardsFactory, ICardViewFactory& cardViewFactory, DeckCardsView& pile,
                           PresentationTokens& tokens, TurnState& turn) {
  _cardsFactory = &cardsFactory;
  _cardViewFactory = &cardViewFactory;
  _pile = &pile;
  _tokens = &tokens;
  _turn = &turn;
}

void PlayerCardsDeck::SetOwner(int seat, Holder holder) {
  _seat = seat;
  _holder = holder;
}

Task<> PlayerCardsDeck::Init(CardList initialCards, int seat, Holder holder) {
  SetOwner(seat, holder);
  return Build(std::move(initialCards), true);
}

Task<> PlayerCardsDeck::OnSync(CardList hand) {
  return Build(std::move(hand), false);
}

Task<> PlayerCardsDeck::Build(CardList hand, bool withAnimation) {
  // The old cards are destroyed, not matched with the new ones, so building twice from one list
  // does not double the hand.
  Row().DestroyAll();
  for (const GoFishCardData data : hand) AddCard(data);
  if (withAnimation) co_await Delay(150ms, _tokens->SyncToken());
  co_await ForceArrangeCards(withAnimation);
}

HandCardView* PlayerCardsDeck::AddCard(GoFishCardData data) {
  HandCardView* card = _cardViewFactory->CreateHandCardView(this);
  card->SetData(data, _cardsFactory->GetGoFishCardSprite(GoFishCardsPackId, data));
  card->Transform().SetLocalPosition({});
  Adopt(card);
  return card;
}

HandCardView* PlayerCardsDeck::AddCardAtRevealPoint(GoFishCardData data) {
  HandCardView* card = AddCard(data);
  // Must follow `AddCard`, which puts the card at the hand's origin. The next animated arrangement
  // then flies it from the pile into the fan.
  card->Transform().SetWorldPosition(_pile->InitialPos());
  return card;
}

void PlayerCardsDeck::Adopt(HandCardView* card) {
  // Needed for a card from another hand too, which still carries its former holder and original
  // scale.
  card->Init(_holder, IsChoosing());
  Row().Add(card);
}

Task<> PlayerCardsDeck::ForceArrangeCards(bool withAnimation) {
  if (_holder == Holder::Local) {
    // Ranks 9, 14, 3 become 3, 9, 14 from left to right, so aces end up at the right. Other seats'
    // hands keep the order of their row.
    Row().Sort<HandCardView>([](const HandCardView& left, const HandCardView& right) {
      return left.CardData().Rank < right.CardData().Rank;
    });
  }
  // Each arrangement gets a renewed token, so the newest one takes over from one that is still
  // running.
  const CancellationToken arrangement = _arrangeCardsCancellationToken.Renew(Token());
  const std::vector<HandCardView*> cards = Cards();
  return _handCardsArranger.ArrangeCards(CardViews(cards.begin(), cards.end()), DistanceRange(), RotationRange(),
                                         CurveRadius, withAnimation, arrangement);
}

void PlayerCardsDeck::OnTurnChanged(bool isMyTurn) {
  LowerPickedCard(0s);
  // Cards 0, 1 and 2 get delays of 0, 60 and 120 ms, so the bounce runs through the hand as a
  // wave.
  for (int index = 0; HandCardView * card : Cards()) card->OnTurnInHandChanged(isMyTurn, BounceStagger * index++);
}

void PlayerCardsDeck::SetCardsInteractable(bool interactable) {
  for (HandCardView* card : Cards()) card->SetInteractable(interactable);
}

void PlayerCardsDeck::LowerPickedCard(TweenTime delay) {
  for (HandCardView* card : Cards()) card->ResetLastRequestedCard(delay);
}

std::shared_ptr<Arrival> PlayerCardsDeck::Expect(CardList cards) {
  // Drops the arrivals that are over, so the list does not grow with each new one. The caller
  // shares ownership of the arrival it gets.
  std::erase_if(_arrivals, [](const auto& arrival) { return !arrival->IsPending(); });
  return _arrivals.emplace_back(std::make_shared<Arrival>(std::move(cards), _tokens->SyncToken()));
}

void PlayerCardsDeck::CompletePendingArrivals() {
  // The list is emptied before the loop, so no arrival can be completed twice.
  for (const auto& arrival : std::exchange(_arrivals, {})) {
    if (!arrival->IsPending()) continue;
    for (const GoFishCardData data : arrival->CutShort()) AddCardAtRevealPoint(data);
    ForceArrangeCards(true);
  }
}

Task<> PlayerCardsDeck::AddDrawnCard(GoFishCardData data) {
  const CancellationToken cancel = _tokens->SyncToken();
  const Ref card = AddCardAtRevealPoint(data);
  card->SetDim(false);
  // `Adopt` has already turned a local card face up, and `FaceFront` returns at once for such a
  // card. Putting it face down first is what makes the reveal play.
  card->FaceBack(false);
  co_await WithCancellation(card->FaceFront(true), cancel);
  co_await Delay(200ms, cancel);
  co_await PlaceDrawnCard(card, cancel, &PlayerCardsDeck::DimsMyDraw);
}

Task<> PlayerCardsDeck::AddAnonymousCardToDeck(GoFishCardData data) {
  const CancellationToken cancel = _tokens->SyncToken();
  HandCardView* card = AddCardAtRevealPoint(data);
  card->SetDim(false);
  return PlaceDrawnCard(card, cancel, &PlayerCardsDeck::DimsArrivals);
}

Task<> PlayerCardsDeck::PlaceDrawnCard(Ref<HandCardView> card, CancellationToken cancel,
                                       bool (PlayerCardsDeck::*dims)() const) {
  CardDrawn.Dispatch();
  co_await WithCancellation(ForceArrangeCards(true), cancel);
  // Asked only after the wait: the turn may have changed during the flight, and the card may have
  // left this hand.
  if (IsThisMyCard(card)) card->SetDim((this->*dims)());
}

CardViews PlayerCardsDeck::TakeCardsOfRanks(const CardList& ranks) {
  // Cards still on their way join the hand first, so they can be taken as well.
  CompletePendingArrivals();
  const auto ofTheRanks = [&ranks](const HandCardView& held) {
    // Suits are ignored: one listed 7 takes every 7 in the hand.
    return std::ranges::find(ranks, held.CardData().Rank, &GoFishCardData::Rank) != ranks.end();
  };
  CardViews taken;
  for (HandCardView* card : Row().RemoveIf<HandCardView>(ofTheRanks)) {
    card->LeaveFan();
    taken.emplace_back(card);
  }
  return taken;
}

Task<CardViews> PlayerCardsDeck::DrawCardsToTransfer(CardList givenCards, PlayerCardsDeck* target, Duration pause,
                                                     CancellationToken cancel) {
  // Owns the cards until the release at the end; leaving earlier by an exception destroys them.
  LooseCards given(TakeCardsOfRanks(givenCards));
  // Cancellation is held back here so that the fan still closes its gap; it is thrown again right
  // after that has started.
  const bool cutShort = co_await SuppressCancellation(ForEachCard(given, cancel, [&](HandCardView* card, int index) {
    // Without a pause, the cards leave after 100, 350 and 600 ms, one behind the other.
    return card->TransferToPlayer(target, target->_holder, pause + 100ms + index * 250ms, cancel);
  }));
  const Task<> closingTheGap = ForceArrangeCards(true);
  if (cutShort) throw OperationCanceled();
  co_await WithCancellation(closingTheGap, cancel);
  co_return given.Release();
}

Task<> PlayerCardsDeck::OnRequestedCardsForMeTransfered(CardViews cards) {
  for (HandCardView* card : Living(cards)) {
    Adopt(card);
    card->SetDim(false);
    // The flight left the card at full size, so it shrinks from 1 to 0.5 in another seat's hand
    // and stays at 1 in the local one.
    Animate(card).ScaleTo(ScaleOf(_holder), 200ms).From(1);
  }
  co_await WithCancellation(ForceArrangeCards(true), _tokens->SyncToken());
  for (HandCardView* card : cards) {
    if (IsThisMyCard(card)) card->SetDim(_turn->DimsArrivalsAt(_seat));
  }
}

Task<> PlayerCardsDeck::CollectCards(int rank, QQuickItem* scorePoint) {
  const CancellationToken cancel = _tokens->SyncToken();
  // The set is never released, so its cards are destroyed when this flow ends, whether it finishes
  // or is cancelled. The suit can stay unset because cards are matched by rank.
  const LooseCards set(TakeCardsOfRanks({{.Rank = rank}}));
  // Not awaited: the rest of the hand closes up while the set flies.
  ForceArrangeCards(true);

  const QList<QQuickItem*> places = _collectCardsPlaces->childItems();
  // A window that changes its shape moves the places, and the set with them: at once once it lies there, and at the
  // end of their flights for the cards still on their way, which aim where the places were.
  PlaceWatch laidOut;
  bool landed = false;
  bool movedInFlight = false;
  const auto toPlaces = [&set, &places] {
    for (int index = 0; HandCardView * card : set.All())
      card->Transform().SetWorldPosition(platform::Transform(places[index++ % places.size()]).WorldPosition());
  };
  if (places.isEmpty()) {
    // The set still reaches the score; it only does not spread out first.
    qCWarning(core::GameLog, "The seat's template has no places to lay out a collected set.");
  } else {
    laidOut.Watch(_collectCardsPlaces, [&] { landed ? toPlaces() : void(movedInFlight = true); });
    co_await ForEachCard(set, cancel, [&](HandCardView* card, int index) {
      card->SetDim(false);
      card->Transform().BringToFront();
      Animate(card).ScaleTo(ScaleOf(Holder::Other), SetMove);
      // The fourth card starts after 400 ms and lands at 600 ms, which is when the whole set lies
      // there.
      return card->MoveTo(Pose::Of(places[index % places.size()]), Space::World, SetMove, 100ms + index * 100ms);
    });
    landed = true;
    if (movedInFlight) toPlaces();
  }
  co_await Delay(SetPause, cancel);
  // Cards that are already face up, as in the local hand, return at once.
  co_await ForEachCard(set, cancel, [](HandCardView* card, int) { return card->FaceFront(true); });
  co_await Delay(SetPause, cancel);
  // Must stop before the set gathers; otherwise a change of the window's shape would throw the
  // cards back to their separate places.
  laidOut.Stop();
  co_await ForEachCard(set, cancel, [this](HandCardView* card, int) {
    return card->MoveTo(Pose::Of(_collectCardsPlaces), Space::World, SetMove);
  });
  co_await Delay(SetPause, cancel);
  core::Audio::Play(core::AudioLibrarySounds::CollectCard);
  co_await ForEachCard(set, cancel, [scorePoint](HandCardView* card, int) {
    // The cards shrink to nothing as they reach the score, so their destruction at the end of the
    // flow is not seen.
    Animate(card).ScaleTo(0, SetMove).SetEase(Ease::OutCubic);
    return card->MoveTo(Pose::Of(scorePoint), Space::World, SetMove);
  });
}

}  // namespace zelmora::gofish
