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
  MeasureRows();
  ScrollToTop(*_view);
  ShowRowsInSight();
}

void ListScroller::RefreshData() {
  MeasureRows();
  const qreal reach = std::max(0.0, _view->property("contentHeight").toReal() - _view->height());
  if (_view->property("contentY").toReal() > reach) _view->setProperty("contentY", reach);
  ShowRowsInSight();
}

// Every row in sight is given its data again, since the row that it shows may have moved. The views go back last row
// first, so that each row in sight gets its own view again: a view that the player is touching keeps its row.
void ListScroller::MeasureRows() {
  for (auto shown = _shown.rbegin(); shown != _shown.rend(); ++shown) {
    shown->second->SetActive(false);
    _spare.push_back(shown->second);
  }
  _shown.clear();
  _rowTops = {0};
  const int count = _delegate ? _delegate->GetNumberOfCells() : 0;
  _rowTops.reserve(static_cast<std::size_t>(count) + 1);
  for (int row = 0; row < count; ++row) {
    _rowTops.push_back(_rowTops.back() + _delegate->GetCellViewSize(row) + _spacing);
  }
  // The gap goes between rows only: rows that fit the view give nothing to scroll.
  _view->setProperty("contentHeight", count > 0 ? _rowTops.back() - _spacing : 0.0);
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
  ListScrollView* above = nullptr;
  for (int row = first; row < end; ++row) {
    if (!_shown.contains(row)) _shown.emplace(row, _delegate->GetCellView(row));
    ListScrollView* cell = _shown[row];
    cell->setY(_rowTops[static_cast<std::size_t>(row)]);
    cell->setWidth(_view->width());
    cell->SetActive(true);
    // The views lie in the order of their rows, as a reader of the screen meets them.
    if (above) cell->stackAfter(above);
    above = cell;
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
