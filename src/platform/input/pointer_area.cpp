/*
 * Turns the mouse events of an item into press, move, drag, release and tap events. They reach
 * `Press`, `Move` and `Release` from the item's own handlers or, for a gesture on a child, from
 * the child filter. `_phase` runs from `Idle` to `Down`, perhaps to `Dragging`, and back to `Idle`
 * on a release or a lost grab, while `_pressed` decides whether the release is a tap.
 */
#include "platform/input/pointer_area.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

#include "platform/tween/transform.h"

namespace zelmora::platform {

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  // The fingers must be counted from the first one on.
  Pointer::Instance();
}

void PointerArea::TakeGesture() {
  if (_phase == Phase::Idle) return;
  // Cleared first, or the next move inside the area would set `_pressed` again. The phase stays,
  // so a running drag goes on through the area's own handlers.
  _mayTap = false;
  SetPressed(false);
  setKeepMouseGrab(true);
  grabMouse();
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
  // Set anew at each press, which also undoes the grab that `TakeGesture` kept.
  setKeepMouseGrab(_draggable);
  // A child that declined the press has already shown it to a watching area.
  if (_phase == Phase::Down && filtersChildMouseEvents() && _pressPoint == event->scenePosition()) {
    _mayTap = true;
    SetPressed(true);
    return;
  }
  Press(event->scenePosition(), true);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
  Move(event->scenePosition());
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
  Release(event->scenePosition());
}

void PointerArea::mouseUngrabEvent() {
  SetPressed(false);
  // A release has already set `Idle`, so the ungrab that follows it does not end the drag a second
  // time.
  if (std::exchange(_phase, Phase::Idle) != Phase::Dragging) return;
  PointerEvent event = EventAt(_lastPoint);
  event.Under.clear();
  DragEnded.Dispatch(event);
}

void PointerArea::wheelEvent(QWheelEvent* event) {
  event->ignore();
  Scrolled.Dispatch(EventAt(event->scenePosition()));
}

bool PointerArea::childMouseEventFilter(QQuickItem*, QEvent* event) {
  if (!event->isSinglePointEvent()) return false;
  const auto* pointer = static_cast<QSinglePointEvent*>(event);
  const QPointF point = pointer->scenePosition();
  const bool primary = pointer->button() == Qt::LeftButton;
  // The tap belongs to the child, so a watched press starts with `mayTap` false.
  if (event->type() == QEvent::MouseButtonPress && primary) Press(point, false);
  if (event->type() == QEvent::MouseMove) Move(point);
  if (event->type() == QEvent::MouseButtonRelease && primary) Release(point);
  return false;
}

void PointerArea::Press(QPointF windowPoint, bool mayTap) {
  // The end of a watched gesture goes unseen when its child vanishes under the finger.
  mouseUngrabEvent();
  _phase = Phase::Down;
  _pressPoint = _lastPoint = windowPoint;
  _mayTap = mayTap;
  SetPressed(mayTap);
  WentDown.Dispatch(EventAt(windowPoint));
}

void PointerArea::Move(QPointF windowPoint) {
  // The same move can arrive through the filter and then the own handler; the second finds its
  // point already stored and is dropped.
  if (_phase == Phase::Idle || std::exchange(_lastPoint, windowPoint) == windowPoint) return;
  const PointerEvent event = EventAt(windowPoint);
  Moved.Dispatch(event);
  const int dragDistance = QGuiApplication::styleHints()->startDragDistance();
  // With a drag distance of 10, a press at (0, 0) and a move to (6, 8) give a length of 10, so
  // `DragBegan` and `Dragged` are both raised for that move.
  if (_phase == Phase::Down && QLineF(_pressPoint, windowPoint).length() >= dragDistance) {
    _phase = Phase::Dragging;
    _mayTap = _mayTap && !_draggable;
    DragBegan.Dispatch(event);
  }
  if (_phase == Phase::Dragging) Dragged.Dispatch(event);
  // The phase is read again because a listener above may have ended the gesture.
  SetPressed(_phase != Phase::Idle && _mayTap && contains(mapFromScene(windowPoint)));
}

void PointerArea::Release(QPointF windowPoint) {
  // Idle before any listener runs, so one that breaks the grab causes no second `DragEnded`.
  const Phase phase = std::exchange(_phase, Phase::Idle);
  if (phase == Phase::Idle) return;
  // The press decides: an area that shrinks or slides under a resting finger is still tapped.
  const bool tap = _pressed;
  const PointerEvent event = EventAt(windowPoint);
  SetPressed(false);
  WentUp.Dispatch(event);
  if (phase == Phase::Dragging) DragEnded.Dispatch(event);
  if (!tap) return;
  Tapped.Dispatch(event);
  Q_EMIT tapped();
}

void PointerArea::SetPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) != pressed) Q_EMIT pressedChanged();
}

PointerEvent PointerArea::EventAt(QPointF windowPoint) {
  const Transform transform(this);
  return {transform.WindowToWorld(windowPoint), transform.WindowToWorld(_pressPoint),
          std::max(Pointer::Instance().TouchCount(), 1),
          window() ? Pointer::ItemAt(window()->contentItem(), windowPoint, _draggable ? this : nullptr) : nullptr};
}

}  // namespace zelmora::platform
