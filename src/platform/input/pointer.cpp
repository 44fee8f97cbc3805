/*
 * Watches touch and mouse input through an event filter on the application and raises `WentDown`
 * before the window handles the press. The filter keeps the count of fingers that are down;
 * `AnnouncePress` adds the world position and the item found by `ItemAt`. The filter returns false
 * for each event, so watching takes no input away.
 */
#include "platform/input/pointer.h"

#include <algorithm>
#include <ranges>

#include <QCoreApplication>
#include <QQuickWindow>

#include "platform/tween/transform.h"

namespace zelmora::platform {

bool PointerEvent::IsOver(const QQuickItem* item) const {
  return item && Under && (Under == item || item->isAncestorOf(Under));
}

Pointer& Pointer::Instance() {
  // The application owns the instance and deletes it. The `QPointer` then turns null, and a later
  // call makes a new one, which needs an application to exist.
  static QPointer<Pointer> instance;
  if (!instance) instance = new Pointer(QCoreApplication::instance());
  return *instance;
}

Pointer::Pointer(QObject* application) : QObject(application) {
  application->installEventFilter(this);
}

QQuickItem* Pointer::ItemAt(QQuickItem* root, QPointF windowPoint, const QQuickItem* ignored) {
  if (root == ignored || !root->isVisible() || !root->isEnabled() || root->scale() == 0) return nullptr;
  const bool inside = root->contains(root->mapFromScene(windowPoint));
  // Children may lie outside a parent that does not clip, so a miss ends the search only where the
  // parent clips.
  if (root->clip() && !inside) return nullptr;

  auto children = root->childItems();
  // Equal z keeps the sibling order, and the reversed walk tries the last one first: A, B, C with
  // z 0, 1, 0 are tried as B, C, A.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* found = ItemAt(child, windowPoint, ignored)) return found;
  }
  return inside && root->acceptedMouseButtons().testFlag(Qt::LeftButton) ? root : nullptr;
}

bool Pointer::eventFilter(QObject* receiver, QEvent* event) {
  auto* window = event->isPointerEvent() ? qobject_cast<QQuickWindow*>(receiver) : nullptr;
  if (!window) return false;

  const auto* pointer = static_cast<QPointerEvent*>(event);
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      // Released points are still listed in the event: of three points with one released, two
      // count.
      _touchCount = static_cast<int>(std::ranges::count_if(
          pointer->points(), [](const QEventPoint& point) { return point.state() != QEventPoint::Released; }));
      if (event->type() == QEvent::TouchBegin) AnnouncePress(*window, pointer->points().first().position());
      break;
    case QEvent::TouchCancel:
      _touchCount = 0;
      break;
    case QEvent::MouseButtonPress:
      // A touch that no item takes comes round again as a mouse press.
      if (const auto* mouse = static_cast<QMouseEvent*>(event);
          mouse->button() == Qt::LeftButton && mouse->source() == Qt::MouseEventNotSynthesized) {
        AnnouncePress(*window, mouse->position());
      }
      break;
    default:
      break;
  }
  return false;
}

void Pointer::AnnouncePress(QQuickWindow& window, QPointF windowPoint) {
  QQuickItem* canvas = window.contentItem()->findChild<QQuickItem*>(CanvasName.toString());
  const QPointF world = Transform(canvas ? canvas : window.contentItem()).WindowToWorld(windowPoint);
  WentDown.Dispatch({world, world, std::max(_touchCount, 1), ItemAt(window.contentItem(), windowPoint)});
}

}  // namespace zelmora::platform
