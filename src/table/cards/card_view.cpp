#include "table/cards/card_view.h"

namespace zelmora::table {

Tween CardView::MoveTo(Pose pose, Space space, TweenTime time, TweenTime delay, Ease ease) {
  StopMoving();
  const Animate card(this);
  const bool local = space == Space::Local;
  const Tween turn = local ? card.RotateLocalTo(pose.Rotation, time) : card.RotateTo(pose.Rotation, time);
  const Tween move = local ? card.MoveLocalTo(pose.Position, time) : card.MoveTo(pose.Position, time);
  _moveSequence = Sequence(this).Insert(delay, turn.SetEase(ease)).Insert(delay, move.SetEase(ease));
  return _moveSequence;
}

void CardView::PlaceAt(Pose pose, Space space) {
  StopMoving();
  const Transform card(this);
  if (space == Space::Local) {
    card.SetLocalPosition(pose.Position);
    card.SetLocalRotation(pose.Rotation);
  } else {
    card.SetWorldPosition(pose.Position);
    card.SetWorldRotation(pose.Rotation);
  }
}

void CardView::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  OnInteractableChanged();
}

}  // namespace zelmora::table
