#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/async/event.h"
#include "platform/input/pointer.h"

namespace zelmora::platform {

/// A rectangle that takes presses, taps, drags and the wheel, and hides them from what lies under it. While it is
/// disabled or hidden the pointer passes through.
class PointerArea : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  /// The pointer is down on the area and would tap it if it were lifted now.
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
  /// Drags are the area's own, and a drag is no tap. Otherwise a list or a watching area above may take a drag over.
  Q_PROPERTY(bool draggable MEMBER _draggable)
  /// The area also follows the gestures that begin on its children, which keep them until `TakeGesture`.
  Q_PROPERTY(bool watchesChildren READ filtersChildMouseEvents WRITE setFiltersChildMouseEvents)

 public:
  explicit PointerArea(QQuickItem* parent = nullptr);

  [[nodiscard]] bool IsPressed() const { return _pressed; }
  /// Keeps the running gesture from ending as a tap, here or on a child.
  void TakeGesture();

  Event<PointerEvent> WentDown;
  /// The pointer that went down here was lifted, wherever it is now.
  Event<PointerEvent> WentUp;
  Event<PointerEvent> Tapped;
  /// The pointer moved while it was down.
  Event<PointerEvent> Moved;
  Event<PointerEvent> DragBegan;
  Event<PointerEvent> Dragged;
  /// Follows every `DragBegan`. When the gesture was broken off, nothing is `Under` the pointer.
  Event<PointerEvent> DragEnded;
  /// The wheel turned; a list above still scrolls.
  Event<PointerEvent> Scrolled;

 Q_SIGNALS:
  void pressedChanged();
  void tapped();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void wheelEvent(QWheelEvent* event) override;
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

 private:
  enum class Phase { Idle, Down, Dragging };

  void Press(QPointF windowPoint, bool mayTap);
  void Move(QPointF windowPoint);
  void Release(QPointF windowPoint);
  void SetPressed(bool pressed);
  [[nodiscard]] PointerEvent EventAt(QPointF windowPoint);

  Phase _phase = Phase::Idle;
  QPointF _pressPoint;
  QPointF _lastPoint;
  bool _draggable = false;
  bool _mayTap = false;
  bool _pressed = false;
};

}  // namespace zelmora::platform
