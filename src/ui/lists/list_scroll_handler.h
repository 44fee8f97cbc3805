#pragma once

#include <vector>

#include "ui/lists/list_scroller.h"

namespace zelmora::ui {

struct ListScrollData {
  bool operator==(const ListScrollData&) const = default;

  std::shared_ptr<IListScrollData> Data;
  /// A sample of the row's view, which measures it.
  const ListScrollView* View = nullptr;
};

/// Feeds a `ListScroller` from a list of rows. A new handler replaces the scroller's previous one.
class ListScrollHandler final : public IListScrollerDelegate {
 public:
  ListScrollHandler(ListScroller& scroller, IListScrollViewFactory& factory);

  [[nodiscard]] ListScroller& Scroller() const { return _scroller; }
  void AddData(const std::vector<ListScrollData>& rows);
  void RemoveData(const std::vector<ListScrollData>& rows);
  /// Shows the rows from the start.
  void LoadData() { _scroller.ReloadData(); }

  [[nodiscard]] int GetNumberOfCells() const override { return static_cast<int>(_data.size()); }
  [[nodiscard]] qreal GetCellViewSize(int row) const override;
  ListScrollView* GetCellView(int row) override;

 private:
  ListScroller& _scroller;
  IListScrollViewFactory& _scrollViewFactory;
  std::vector<ListScrollData> _data;
};

}  // namespace zelmora::ui
