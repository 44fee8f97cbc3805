/*
 * Moves and turns a card as one sequence, and keeps its dimming in step with whether it takes
 * input.
 */
#include "gofish/cards/card_view.h"

namespace zelmora::gofish {

Tween CardView::MoveTo(Pose pose, Space space, TweenTime time, TweenTime delay) {
  StopMoving();
  const Animate card(this);
  const bool local = space == Space::Local;
  // Both tweens are inserted at `delay` with the same `time`, so the turn and the move start and
  // end together.
  _moveSequence =
      Sequence(this)
          .Insert(delay, local ? card.RotateLocalTo(pose.Rotation, time) : card.RotateTo(pose.Rotation, time))
          .Insert(delay, local ? card.MoveLocalTo(pose.Position, time) : card.MoveTo(pose.Position, time));
  return _moveSequence;
}

void CardView::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  SetDim(!interactable);
}

}  // namespace zelmora::gofish
