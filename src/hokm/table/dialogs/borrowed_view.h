#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/tween/transform.h"

namespace zelmora::hokm {

/// Draws somebody else's item in another place for as long as it lives, and then puts the item back as it was. The
/// item's owner never changes, so it outlives whoever borrowed it.
class BorrowedView {
 public:
  BorrowedView(QQuickItem& view, QQuickItem& host);
  BorrowedView(const BorrowedView&) = delete;
  BorrowedView& operator=(const BorrowedView&) = delete;
  ~BorrowedView();

  /// None once its owner has freed it.
  [[nodiscard]] QQuickItem* View() const { return _view; }
  /// Where the item would be at home now, which moves with its home when the window takes another shape.
  [[nodiscard]] QPointF HomeInWorld() const;

 private:
  QPointer<QQuickItem> _view;
  QPointer<QQuickItem> _parent;
  int _siblingIndex;
  QPointF _offset;
  double _rotation;
  platform::Scale2D _scale;
  QPointF _localPosition;
  QPointF _worldPosition;
};

}  // namespace zelmora::hokm
