/*
 * Drives a held card through its life: it takes a place in a fan, bounces when a turn starts, is
 * picked by a tap, turns over and flies to another hand. The slot is the rest position and the
 * picked flag adds a lift to it, so moves within the fan aim at `CurrentPlace`. Cards that share
 * one `CardRequested` lower each other through its event. The `CardRequested` overload of `Init`
 * must run before a tap can be handled.
 */
#include "gofish/cards/hand_card_view.h"

#include "core/audio/audio.h"

namespace zelmora::gofish {
namespace {

constexpr QPointF PickLift{0, 70};
constexpr QPointF BounceLift{0, 50};
constexpr auto FlipHalf = 200ms;
/// Where cards that change hands pass, in the world.
constexpr QPointF TableMiddle{0, 0};

}  // namespace

void HandCardView::Init(CardRequested& cardRequested) {
  _cardRequested = &cardRequested;
  cardRequested.CardPickedForRequestEvent.Subscribe(this, [this](const HandCardView* picked) {
    if (picked != this) ResetLastRequestedCard(0s);
  });
  _raycastReciever->Init(*this);
}

void HandCardView::Init(Holder holder, bool isInteractable) {
  _holder = holder;
  SetInteractable(isInteractable);
  SetOriginalScale(ScaleOf(holder));
  ShowSide(holder == Holder::Local);
}

void HandCardView::SetData(GoFishCardData data, const QString& faceImage) {
  _cardData = data;
  _face->SetImage(faceImage);
}

void HandCardView::OnInteractableChanged() {
  CardView::OnInteractableChanged();
  // An opponent's fan lies over that seat's button.
  _raycastReciever->setEnabled(IsInteractable());
}

Tween HandCardView::TakePlace(Pose place, bool withAnimation) {
  // The slot is stored first because `CurrentPlace` reads it. A picked card therefore lands
  // raised: slot (10, 0) gives (10, 70).
  SetSlot(place);
  if (withAnimation) return MoveTo(CurrentPlace(), Space::Local, 150ms);
  PlaceAt(CurrentPlace(), Space::Local);
  return {};
}

void HandCardView::LeaveFan() {
  SetSlot(std::nullopt);
  SetPicked(false);
  // The dim state is read before the card stops being interactable and put back afterwards, so the
  // card leaves with the shading it had.
  const bool dim = Dim();
  SetInteractable(false);
  SetDim(dim);
}

Pose HandCardView::CurrentPlace() const {
  Pose place = Slot().value_or(Pose());
  if (Picked()) place.Position += PickLift;
  return place;
}

void HandCardView::OnTurnInHandChanged(bool isMyTurn, TweenTime delayAnim) {
  SetInteractable(isMyTurn && _holder == Holder::Local);
  SetDim(!isMyTurn);
  if (IsInteractable()) Bounce(delayAnim);
}

void HandCardView::Bounce(TweenTime delay) {
  const Animate body(_body);
  // Finishes a bounce that is still running, so the new one starts from rest and offsets do not
  // add up.
  body.Complete();
  body.PunchScale(0.1, 200ms, {.Vibrato = 10, .Elasticity = 5}).SetDelay(delay);
  Sequence(_body).AppendInterval(delay).Append(body.OffsetTo(BounceLift, 200ms)).Append(body.OffsetTo({}, 100ms));
}

void HandCardView::OnMyTurnToChoseACard() {
  if (!IsInteractable()) return;
  // The rank is stored before the event goes out, so subscribers already read the new one. This
  // card hears the event too and ignores it, while the others go down.
  _cardRequested->Rank = _cardData.Rank;
  _cardRequested->CardPickedForRequestEvent.Dispatch(this);
  SetPicked(true);
  core::Audio::Play(core::AudioLibrarySounds::PlayCard1);
  if (Slot()) MoveTo(CurrentPlace(), Space::Local, 150ms);
}

void HandCardView::ResetLastRequestedCard(TweenTime delay) {
  if (!Picked()) return;
  SetPicked(false);
  if (Slot()) MoveTo(*Slot(), Space::Local, 100ms, delay);
}

Task<> HandCardView::TurnOver(bool front, bool withAnimation) {
  if (front == _isFacedFront) co_return;
  // An animated turn first snaps to the opposite side, so it starts from a whole side even if the
  // last flip stopped halfway.
  ShowSide(withAnimation ? !front : front);
  if (!withAnimation) co_return;

  // `ShowSide` has just stored the opposite side. Setting the target before the waits makes a
  // repeated call for the same side return at once.
  _isFacedFront = front;
  // Must be read after `ShowSide`, which renews the source; an earlier token would belong to the
  // previous flip.
  const CancellationToken replaced = _flip.Token();
  if (co_await SuppressCancellation((front ? _back : _face)->Hide(FlipHalf, replaced)) || IsDestroyed()) co_return;
  co_await SuppressCancellation((front ? _face : _back)->Show(FlipHalf, replaced));
}

void HandCardView::ShowSide(bool front) {
  _flip.Renew(Token());
  _isFacedFront = front;
  _face->SetActivation(front);
  _back->SetActivation(!front);
}

Task<> HandCardView::TransferToPlayer(QQuickItem* hand, Holder receiver, Duration delay, CancellationToken cancel) {
  co_await Delay(delay, cancel);
  SetDim(false);
  Transform().BringToFront();
  core::Audio::Play(core::AudioLibrarySounds::PlayCard2);
  // Not awaited: it runs beside the move, which takes the same 250 ms.
  Animate(this).ScaleTo(1, 250ms);
  co_await MoveTo({TableMiddle}, Space::World, 250ms).AsTask(cancel);
  co_await Delay(300ms, cancel);
  co_await WithCancellation(TurnOver(receiver == Holder::Local, true), cancel);
  if (!IsDestroyed()) Transform().SetParent(hand);
}

}  // namespace zelmora::gofish
