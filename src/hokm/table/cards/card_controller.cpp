/*
 * Turns taps and drags on a card into signals, and moves the card between its hand, the board and
 * the winner of a trick. The card itself decides only whether it reacts; `DeckController` holds
 * the list of cards that the rules allow and answers the release signal. `JoinHand` must therefore
 * run before the card can be tapped or dragged. Nearly every movement first kills the tweens
 * already running, so a scale tween has to be started after the move that goes with it.
 */
#include "hokm/table/cards/card_controller.h"

#include <cmath>

#include <QtMath>

#include "hokm/table/cards/card_signals.h"
#include "hokm/table/cards/card_sound.h"
#include "hokm/table/cards/deck_controller.h"

namespace zelmora::hokm {

void CardController::Init(HokmCardData card, const QString& face) {
  _card = card;
  _face->SetSource(face);
  setObjectName(card.ToString());
}

void CardController::Awake() {
  _pointer->Tapped.Subscribe(this, [this](const PointerEvent&) { OnTapped(); });
  _pointer->DragBegan.Subscribe(this, &CardController::OnDragBegan);
  _pointer->Dragged.Subscribe(this, &CardController::OnDragged);
  _pointer->DragEnded.Subscribe(this, &CardController::OnDragEnded);
  // Every card hears both signals, so choosing one card puts down another that is still lifted.
  core::SignalManager::Get<OnCardSelectedSignal>().AddListener(this, &CardController::OnCardChosen);
  core::SignalManager::Get<OnCardPickedSignal>().AddListener(this, &CardController::OnCardChosen);
  connect(this, &CardController::liftedChanged, this, &CardController::DrawOverTheFan);
  connect(this, &CardController::spotlitChanged, this, &CardController::DrawOverTheFan);
}

void CardController::DrawOverTheFan() {
  // Both flags are read together, so a spotlit card stays in front when it is put down, until the
  // spotlight ends too.
  setZ(_lifted || _spotlit ? 1 : 0);
}

void CardController::SetPlayable(bool isPlayable, bool withColorChange) {
  SetInteractable(isPlayable);
  if (withColorChange) SetDim(!isPlayable);
}

void CardController::OnInteractableChanged() {
  // Once the drag is dropped here, a drag end that still arrives is ignored. A card marked as
  // dragged is thus always playable.
  if (!IsInteractable()) SetDragged(false);
  _pointer->setEnabled(IsInteractable());
}

void CardController::JoinHand(DeckController* hand) {
  _deckController = hand;
  Animate(this).Kill();
  Transform(this).SetVisualParent(hand, Keep::Local);
  Transform(this).SetLocalPosition({});
  SetActive(true);
}

// Also ends the lifted state, so arranging the hand puts a lifted card down. With no duration the
// card is placed at once, as happens to a card in the middle of the fan, whose distance is 0.
void CardController::MoveToSlot(Pose slot, TweenTime duration) {
  SetSlot(slot);
  SetLifted(false);
  if (duration > TweenTime::zero()) {
    MoveToThisPoint(slot, duration);
    return;
  }
  Animate(this).Kill();
  PlaceAt(slot, Space::Local);
}

Tween CardController::MoveToThisPoint(Pose pose, TweenTime duration) {
  Animate(this).Kill();
  return MoveTo(pose, Space::Local, duration, {}, Ease::Linear);
}

void CardController::OnTapped() {
  if (!IsPlayable()) return;
  if (_lifted) {
    ResetCard();
    // Being playable only means that the card reacts. A card outside the allowed list is simply
    // lowered by its second tap.
    if (_deckController->TruePlayableCheck(_card)) CardSelectToPlay(true);
    return;
  }
  SetLifted(true);
  core::SignalManager::Get<OnCardSelectedSignal>().Dispatch(this);
  Raise();
}

void CardController::Raise() {
  // Measured from the slot, because the tap may catch the card on its way there.
  const Pose slot = Slot().value_or(Pose());
  const double tilt = qDegreesToRadians(slot.Rotation);
  // Up follows the tilt of the card: at 0 degrees the lift is (0, 100), at 30 degrees about (-50,
  // 87).
  const QPointF up(-std::sin(tilt), std::cos(tilt));
  MoveToThisPoint({slot.Position + up * LiftHeight, slot.Rotation}, Ms(&Timing::HandCardSelectLiftDurationMs));
}

void CardController::ResetCard() {
  MoveToSlot(Slot().value_or(Pose()), Ms(&Timing::HandCardSelectResetDurationMs));
}

void CardController::OnCardChosen(CardController* card) {
  if (card != this && _lifted) ResetCard();
}

void CardController::OnDragBegan(const PointerEvent& event) {
  // A refused drag never sets the dragged flag, so the later drag events do nothing.
  if (!IsPlayable() || event.TouchCount > 1) return;
  SetLifted(false);
  SetDragged(true);
  // Stops a slide still under way, which would pull against the finger. It has to come before the
  // straightening, or it would kill that as well.
  Animate(this).Kill();
  Animate(this).RotateLocalTo(0, Ms(&Timing::HandCardDragStraightenDurationMs));
  core::SignalManager::Get<OnCardPickedSignal>().Dispatch(this);
}

void CardController::OnDragged(const PointerEvent& event) {
  if (_dragged) FollowFinger(event);
}

void CardController::OnDragEnded(const PointerEvent& event) {
  if (!_dragged) return;
  // Cleared before the hand is arranged, because the hand keeps a dragged card in front and does
  // not raise it when it is picked out.
  SetDragged(false);
  if (_deckController->TruePlayableCheck(_card)) {
    CardSelectToPlay(event.Find<DropArea>() != nullptr);
  } else {
    _deckController->ArrangeCards();
  }
}

void CardController::CardSelectToPlay(bool onPlayArea) {
  if (!IsPlayable()) return;
  // The hand answers this signal by reporting the play or by arranging its cards. A card dropped
  // elsewhere stays playable.
  core::SignalManager::Get<OnCardReleasedSignal>().Dispatch(onPlayArea, this);
  if (onPlayArea) SetPlayable(false, false);
}

void CardController::CardPlayed(QQuickItem* slot, QQuickItem* from, PlayCardType type) {
  PlayCardSound();
  SetActive(true);
  SetPlayable(false, false);
  SetLifted(false);
  // The server may play a card that the hand has greyed.
  SetDim(false);
  if (from) {
    const Transform card(this);
    card.SetWorldPosition(Transform(from).WorldPosition());
    card.SetWorldRotation(0);
    // It leaves the seat at the size of a card held in a hand, as the player's own card leaves the hand; the board
    // is drawn larger than the hands, so its own scale of 1 would start the card bigger still.
    const Scale2D board = Transform(parentItem()).WorldScale();
    // On a board drawn at 1.25 the card starts at 0.8, which shows it at size 1.
    card.SetScale({1 / board.X, 1 / board.Y});
  }

  const bool cuts = type == PlayCardType::Cut;
  // The local pose of the slot is used as the card's own, so both must lie in the same parent.
  MoveToThisPoint({Transform(slot).LocalPosition(), Transform(slot).LocalRotation()},
                  Ms(cuts ? &Timing::CutCardPlayMoveToBoardDurationMs : &Timing::NormalCardPlayMoveToBoardDurationMs));
  const Tween shrink = Animate(this).ScaleTo(BoardScale, Ms(cuts ? &Timing::CutCardPlayScaleToBoardDurationMs
                                                                 : &Timing::NormalCardPlayScaleToBoardDurationMs));
  shrink.SetEase(cuts ? Ease::InBack : Ease::Linear);
  if (cuts) shrink.OnComplete([this] { PlayCut(); });
}

void CardController::PlayCut() {
  _cutParticle->SetActive(true);
  _cutParticle->Play();
  core::SignalManager::Get<OnCutCardPlayedSignal>().Dispatch();
}

void CardController::StopCut() {
  _cutParticle->Stop();
  _cutParticle->SetActive(false);
}

Task<> CardController::PlayerCollectsCard(QQuickItem* collectPosition) {
  // Read before the first wait, so that the item is not needed afterwards.
  const QPointF destination = Transform(collectPosition).WorldPosition();
  co_await MoveToThisPoint({}, Ms(&Timing::BoardCardCollectResetDurationMs)).AsTask(Token());
  Token().ThrowIfCancellationRequested();
  Animate(this).ScaleTo(0, Ms(&Timing::BoardCardCollectScaleOutDurationMs));
  // Only the move is awaited: the card is destroyed when it arrives, however far the shrinking has
  // come.
  co_await Animate(this).MoveTo(destination, Ms(&Timing::BoardCardCollectMoveToWinnerDurationMs));
  Destroy();
}

}  // namespace zelmora::hokm
