/*
 * Records an item's place, moves it visually under a host, and restores that place on destruction.
 */
#include "hokm/table/dialogs/borrowed_view.h"

#include "platform/vocabulary.h"

namespace zelmora::hokm {

BorrowedView::BorrowedView(QQuickItem& view, QQuickItem& host)
    : _view(&view),
      _parent(view.parentItem()),
      _siblingIndex(Transform(&view).SiblingIndex()),
      _offset(Transform(&view).Offset()),
      _rotation(Transform(&view).LocalRotation()),
      _scale(Transform(&view).Scale()),
      _localPosition(Transform(&view).LocalPosition()),
      _worldPosition(Transform(&view).WorldPosition()) {
  // The move comes after the initialisers, which must read the values of the old home.
  Transform(&view).SetVisualParent(&host);
}

QPointF BorrowedView::HomeInWorld() const {
  // If the old parent is gone, the position recorded at borrowing is used.
  return _parent ? Transform(_parent).ToWorld(_localPosition) : _worldPosition;
}

BorrowedView::~BorrowedView() {
  // With the item or its old parent freed, there is nothing to restore.
  if (!_view || !_parent) return;
  const Transform view(_view);
  view.SetVisualParent(_parent, Keep::Local);
  // The index counts among siblings, so the item must be back under its parent first.
  view.SetSiblingIndex(_siblingIndex);
  view.SetOffset(_offset);
  view.SetLocalRotation(_rotation);
  view.SetScale(_scale);
}

}  // namespace zelmora::hokm
