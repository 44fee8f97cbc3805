/*
 * Keeps the cards of one seat in a row, fans them out when they may be seen, and reports the card
 * played. Slides share one cancellation, so starting a new one ends the wait of the one before. A
 * fan is always computed from the whole row, the playable flags and the scale of the cards, so a
 * change to any of these is followed by `ArrangeCards`. A hidden hand ignores arranging, filtering
 * and switching its input.
 */
#include "hokm/table/cards/deck_controller.h"

#include <algorithm>

#include "core/util/cancellation_token_extensions.h"
#include "hokm/match/controller/table_signals.h"
#include "hokm/table/cards/card_signals.h"
#include "hokm/table/cards/hand_layout.h"
#include "platform/async/wait.h"

namespace zelmora::hokm {
namespace {

constexpr double ShownHandRise = 200;
constexpr QPointF HiddenHandPosition{0, -500};
constexpr double RevealedCardScale = 0.5;

bool IsHeld(const CardController& card) {
  return card.Lifted() || card.Dragged();
}

/// A smaller card lies closer to the middle of the fan.
double FanReach(double cardScale) {
  constexpr double VanishingScale = 0.1;
  return std::clamp((cardScale - VanishingScale) / (1 - VanishingScale), 0.0, 1.0);
}

}  // namespace

void DeckController::OnEnable() {
  core::SignalManager::Get<OnCardPickedSignal>().AddListener(this, &DeckController::OnCardPicked);
  core::SignalManager::Get<OnCardReleasedSignal>().AddListener(this, &DeckController::OnCardReleased);
}

void DeckController::OnDisable() {
  core::SignalManager::Get<OnCardPickedSignal>().RemoveListeners(this);
  core::SignalManager::Get<OnCardReleasedSignal>().RemoveListeners(this);
}

CardController* DeckController::PeekCard(HokmCardData card) const {
  const std::vector<CardController*> cards = Cards();
  const auto found = std::ranges::find(cards, card, &CardController::Card);
  return found == cards.end() ? nullptr : *found;
}

// Reads the list of the latest `FilterCards` call on a shown hand. `SetInteractive` does not
// change it, so a card can react to taps and still be refused here.
bool DeckController::TruePlayableCheck(HokmCardData card) const {
  return std::ranges::count(_currentPlayableCards, card) > 0;
}

Task<> DeckController::AddCards(CardViews cards) {
  // The new cards join the row before the fold, so they collapse together with the old ones, and
  // the sorting happens while the hand is out of view.
  for (CardController* card : cards) Row().Add(card);
  const CancellationToken cancel = BeginSlide();
  co_await Fold(true, cancel);
  if (_canShowCards) LayCardsOut();
  co_await ShowDeck(false, cancel);
}

void DeckController::LayCardsOut() {
  for (CardController* card : Cards()) card->JoinHand(this);
  Row().Sort<CardController>([this](const CardController& left, const CardController& right) {
    return LiesBefore(left.Card(), right.Card(), _currentTrump);
  });
}

CardController* DeckController::PullCard(HokmCardData card) {
  CardController* view = PeekCard(card);
  if (!view) return nullptr;
  // Taken out first, so that the fan closes over the gap.
  Row().Remove(view);
  // On the board it lies under the cards played after it.
  view->SetSpotlit(false);
  ArrangeCards();
  return view;
}

void DeckController::Clear() {
  CancelPreviousInitOperation();
  Row().DestroyAll();
}

Task<> DeckController::PickOut(HokmCardData card, CancellationToken until) {
  _pickedOut = card;
  ArrangeCards();
  // Not awaited: it runs alongside and ends by the same token.
  Spotlight(card, until);
  const CancellationSource ended(until, Token());
  co_await core::CancellationTokenExtensions::WaitForCancellationAsync(ended.Token());
  // A later pick of another card has replaced this one, and its card must stay raised.
  if (Token().IsCancellationRequested() || _pickedOut != card) co_return;
  _pickedOut.reset();
  ArrangeCards();
}

Task<> DeckController::Spotlight(HokmCardData card, CancellationToken until) {
  const Ref<CardController> view = PeekCard(card);
  if (!view) co_return;
  view->SetSpotlit(true);
  const CancellationSource ended(until, Token());
  co_await core::CancellationTokenExtensions::WaitForCancellationAsync(ended.Token());
  // By now the card may be destroyed, which empties the reference, or played, in which case
  // `PullCard` has already ended its spotlight.
  if (view && IsThisMyCard(view)) view->SetSpotlit(false);
}

void DeckController::SetInteractive(bool isActive) {
  if (!_canShowCards) return;
  for (CardController* card : Cards()) card->SetPlayable(isActive, true);
}

void DeckController::FilterCards(CardList playable) {
  if (!_canShowCards) return;
  _currentPlayableCards = std::move(playable);
  for (CardController* card : Cards()) card->SetPlayable(TruePlayableCheck(card->Card()), true);
  // The layout depends on which cards are playable, so new flags need a new fan.
  ArrangeCards();
}

void DeckController::ArrangeCards() {
  ArrangeCards(TweenTime(Timings().Seconds(&Timing::HandCardArrangeMsPerPixel)), true);
}

void DeckController::ArrangeCards(TweenTime timePerUnit, bool movesHeldCards) {
  if (!_canShowCards) return;
  std::vector<bool> playable;
  for (const CardController* card : Cards()) playable.push_back(card->IsPlayable());

  ArrangeFan<CardController>(LayOutFan(playable, Shape()), [&](CardController& card, Pose fullSize) {
    const Pose slot{fullSize.Position * FanReach(Transform(&card).Scale().X), fullSize.Rotation};
    if (movesHeldCards || !IsHeld(card)) {
      // The time grows with the distance: a card 300 from the middle takes three times as long as
      // one at 100.
      card.MoveToSlot(slot, std::abs(slot.Position.x()) * timePerUnit);
    } else {
      card.SetSlot(slot);  // where it goes when it is let go
    }
    // Comes after the slot is set, because the lift is measured from it.
    if (_pickedOut == card.Card() && !card.Dragged()) card.Raise();
  });
  // A dragged card stays above the others.
  for (CardController* card : Cards()) {
    if (card->Dragged()) Transform(card).BringToFront();
  }
}

void DeckController::FollowReach() {
  ArrangeCards(TweenTime{}, false);
}

Task<> DeckController::HideDeck(bool immediate) {
  return Fold(immediate, BeginSlide());
}

void DeckController::RevealCards() {
  // Keeps a second call from halving the scale of a hand that is already shown.
  if (_canShowCards) return;
  // Has to precede the layout, since a hidden hand is not arranged. The scale is set before
  // `ShowDeck` because the fan reads it.
  SetCanShowCards(true);
  LayCardsOut();
  for (CardController* card : Cards()) Transform(card).SetScale(Transform(card).Scale() * RevealedCardScale);
  ShowDeck(true, BeginSlide());
}

void DeckController::HideRevealedCards() {
  if (!_canShowCards) return;
  SetCanShowCards(false);
  HideDeck(true);
}

// Only the latest slide counts, so that an earlier one cannot hide the hand that a later one has shown.
CancellationToken DeckController::BeginSlide() {
  CancelPreviousInitOperation();
  return InitToken();
}

Task<> DeckController::ShowDeck(bool immediate, CancellationToken cancel) {
  co_await SlideTo(Transform(this).Up() * ShownHandRise, immediate ? 0ms : Ms(&Timing::HandDeckShowDurationMs), cancel);
  // The fan opens only after the slide, from the cards gathered in the middle.
  ArrangeCards();
}

// `immediate` shortens only the slide; the cards still collapse and the delay still passes.
Task<> DeckController::Fold(bool immediate, CancellationToken cancel) {
  for (CardController* card : Cards()) {
    Animate(card).Kill();
    Animate(card).MoveLocalTo({}, Ms(&Timing::HandDeckCardCollapseMoveDurationMs));
    Animate(card).RotateLocalTo(0, Ms(&Timing::HandDeckCardCollapseRotateDurationMs));
  }
  co_await Delay(Ms(&Timing::HandDeckHideAfterCollapseDelayMs), cancel);
  co_await SlideTo(HiddenHandPosition, immediate ? 0ms : Ms(&Timing::HandDeckHideDurationMs), cancel);
}

Task<> DeckController::SlideTo(QPointF position, TweenTime duration, const CancellationToken& cancel) {
  if (duration > 0s) return Animate(this).MoveLocalTo(position, duration).AsTask(cancel);
  Transform(this).SetLocalPosition(position);
  return {};
}

void DeckController::OnCardPicked(CardController* card) {
  if (IsThisMyCard(card)) Transform(card).BringToFront();
}

void DeckController::OnCardReleased(bool onPlayArea, CardController* card) {
  // Every enabled hand hears the signal, whichever hand the card belongs to.
  if (!IsThisMyCard(card)) return;
  if (!onPlayArea || !TruePlayableCheck(card->Card())) return ArrangeCards();
  core::SignalManager::Get<OnCardPlayedSignal>().Dispatch(_ownerIndex, card->Card());
  // Locks the whole hand, so no second card can follow in the same turn. The played card stays in
  // the row until `PullCard` takes it.
  SetInteractive(false);
}

}  // namespace zelmora::hokm
