/*
 * Answers a scroller's questions about the rows it stores; each change reloads the list, which
 * asks for the count and sizes and then the cells in sight.
 */
#include "ui/lists/list_scroll_handler.h"

#include <algorithm>

namespace zelmora::ui {

ListScrollHandler::ListScrollHandler(ListScroller& scroller, IListScrollViewFactory& factory)
    : _scroller(scroller), _scrollViewFactory(factory) {
  _scroller.SetDelegate(this);
}

void ListScrollHandler::AddData(const std::vector<ListScrollData>& rows) {
  _data.insert(_data.end(), rows.begin(), rows.end());
  LoadData();
}

void ListScrollHandler::RemoveData(const std::vector<ListScrollData>& rows) {
  for (const auto& row : rows) {
    // Takes out one match per given row, so a duplicate stays; rows match by their two pointers,
    // not by content.
    if (const auto found = std::ranges::find(_data, row); found != _data.end()) _data.erase(found);
  }
  LoadData();
}

qreal ListScrollHandler::GetCellViewSize(int row) const {
  return _data.at(static_cast<std::size_t>(row)).View->GetSize();
}

ListScrollView* ListScrollHandler::GetCellView(int row) {
  ListScrollView* cell = _scroller.GetCellView(_scrollViewFactory);
  cell->SetData(_data.at(static_cast<std::size_t>(row)).Data);
  return cell;
}

}  // namespace zelmora::ui
