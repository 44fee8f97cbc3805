#include "ui/lists/list_scroller.h"

#include <algorithm>

#include <QQmlProperty>

#include "ui/layout/scroll_rect_pos_fixer.h"

namespace zelmora::ui {

void ListScroller::componentComplete() {
  CommonUIBehaviour::componentComplete();
  for (const auto& property : {u"contentY"_s, u"width"_s, u"height"_s}) {
    QQmlProperty(_view, property).connectNotifySignal(this, SLOT(ShowRowsInSight()));
  }
}

void ListScroller::SetDelegate(IListScrollerDelegate* delegate) {
  RecycleOutside(0, 0);
  for (ListScrollView* cell : std::exchange(_spare, {})) cell->Destroy();
  _delegate = delegate;
  _rowTops = {0};
}

void ListScroller::ReloadData() {
  RecycleOutside(0, 0);
  _rowTops = {0};
  for (int row = 0; _delegate && row < _delegate->GetNumberOfCells(); ++row) {
    _rowTops.push_back(_rowTops.back() + _delegate->GetCellViewSize(row) + _spacing);
  }
  _view->setProperty("contentHeight", _rowTops.back());
  ScrollToTop(*_view);
  ShowRowsInSight();
}

ListScrollView* ListScroller::GetCellView(IListScrollViewFactory& factory) {
  if (_spare.empty()) return factory.Create(Content());
  ListScrollView* cell = _spare.back();
  _spare.pop_back();
  return cell;
}

void ListScroller::ShowRowsInSight() {
  if (!_delegate || IsDestroyed()) return;
  const qreal top = _view->property("contentY").toReal();
  const auto rowsStartingBy = [this](qreal y) {
    return static_cast<int>(std::upper_bound(_rowTops.begin(), _rowTops.end() - 1, y) - _rowTops.begin());
  };
  const int first = std::max(0, rowsStartingBy(top) - 1);
  const int end = rowsStartingBy(top + _view->height());
  RecycleOutside(first, end);
  for (int row = first; row < end; ++row) {
    if (!_shown.contains(row)) _shown.emplace(row, _delegate->GetCellView(row));
    ListScrollView* cell = _shown[row];
    cell->setY(_rowTops[static_cast<std::size_t>(row)]);
    cell->setWidth(_view->width());
    cell->SetActive(true);
  }
}

QQuickItem* ListScroller::Content() const {
  return _view->property("contentItem").value<QQuickItem*>();
}

void ListScroller::RecycleOutside(int first, int end) {
  std::erase_if(_shown, [&](const auto& entry) {
    const auto [row, cell] = entry;
    if (row >= first && row < end) return false;
    cell->SetActive(false);
    _spare.push_back(cell);
    return true;
  });
}

}  // namespace zelmora::ui
