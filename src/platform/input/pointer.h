#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "platform/async/event.h"

namespace zelmora::platform {

/// Where the pointer is, in the world terms of `Transform`.
struct PointerEvent {
  QPointF Position;
  QPointF PressPosition;
  /// The fingers on the screen; a mouse counts as one.
  int TouchCount = 1;
  /// The topmost item at `Position` that takes input, apart from the one being dragged. None if there is none.
  QPointer<QQuickItem> Under;

  /// Whether `Under` is `item` or lies inside it.
  [[nodiscard]] bool IsOver(const QQuickItem* item) const;

  /// `Under` or its nearest ancestor, if that is a `T`.
  template <class T>
  [[nodiscard]] T* Find() const {
    for (QQuickItem* item = Under; item; item = item->parentItem()) {
      if (auto* found = dynamic_cast<T*>(item)) return found;
    }
    return nullptr;
  }
};

/// Watches the pointer over the whole window, whichever item takes its events.
class Pointer final : public QObject {
 public:
  static Pointer& Instance();

  /// The topmost visible and enabled item at a point of the window that takes input, outside `ignored`.
  [[nodiscard]] static QQuickItem* ItemAt(QQuickItem* root, QPointF windowPoint, const QQuickItem* ignored = nullptr);
  [[nodiscard]] int TouchCount() const { return _touchCount; }

  /// The first finger or the primary button went down anywhere. Raised before any item hears of it.
  Event<PointerEvent> WentDown;

 private:
  explicit Pointer(QObject* application);

  bool eventFilter(QObject* receiver, QEvent* event) override;
  void AnnouncePress(QQuickWindow& window, QPointF windowPoint);

  int _touchCount = 0;
};

}  // namespace zelmora::platform
