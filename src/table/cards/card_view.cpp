/*
 * Moves a card by tween, at once, or under a finger. `MoveTo` and `PlaceAt` first kill the running
 * sequence, which would otherwise go on writing over the new pose.
 */
#include "table/cards/card_view.h"

#include <algorithm>

namespace zelmora::table {
namespace {

QPointF ClampToRectArea(QPointF world, QQuickItem* area) {
  const QPointF local = Transform(area).FromWorld(world);
  const QSizeF half = area->size() / 2;
  // Local coordinates are measured from the area's centre: in an area 200 wide, x stays within
  // -100 and 100, so 130 becomes 100. This bounds the card's position, not its edges.
  return Transform(area).ToWorld(
      {std::clamp(local.x(), -half.width(), half.width()), std::clamp(local.y(), -half.height(), half.height())});
}

}  // namespace

Tween CardView::MoveTo(Pose pose, Space space, TweenTime time, TweenTime delay, Ease ease) {
  StopMoving();
  const Animate card(this);
  const bool local = space == Space::Local;
  const Tween turn = local ? card.RotateLocalTo(pose.Rotation, time) : card.RotateTo(pose.Rotation, time);
  const Tween move = local ? card.MoveLocalTo(pose.Position, time) : card.MoveTo(pose.Position, time);
  // Both start at `delay` and share `time` and `ease`, so the turn ends with the move.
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

bool CardView::FollowFinger(const PointerEvent& event, QQuickItem* area) {
  if (event.TouchCount > 1) return false;
  Transform(this).SetWorldPosition(area ? ClampToRectArea(event.Position, area) : event.Position);
  return true;
}

void CardView::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  // Runs even when the value is unchanged, and after the flag is set, so an override reads the new
  // state.
  OnInteractableChanged();
}

}  // namespace zelmora::table
