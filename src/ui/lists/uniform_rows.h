#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "ui/lists/list_scroller.h"

namespace zelmora::ui {

/// The rows of a recycling list that all have one height, over data that their owner keeps: the owner tells how many
/// there are and fills a reused view with the row it is asked for.
template <class RowView>
class UniformRows final : public IListScrollerDelegate {
 public:
  UniformRows(IListScrollViewFactory& factory, std::function<std::size_t()> count,
              std::function<void(RowView&, std::size_t)> show)
      : _factory(factory), _count(std::move(count)), _show(std::move(show)) {}

  /// Takes the height of every row from `sample` and lets `scroller` ask for them.
  void Attach(ListScroller& scroller, const RowView& sample) {
    _rowHeight = sample.GetSize();
    _scroller = &scroller;
    scroller.SetDelegate(this);
  }

  [[nodiscard]] int GetNumberOfCells() const override { return static_cast<int>(_count()); }
  [[nodiscard]] qreal GetCellViewSize(int) const override { return _rowHeight; }
  ListScrollView* GetCellView(int row) override {
    auto* cell = static_cast<RowView*>(_scroller->GetCellView(_factory));
    _show(*cell, static_cast<std::size_t>(row));
    return cell;
  }

 private:
  IListScrollViewFactory& _factory;
  std::function<std::size_t()> _count;
  std::function<void(RowView&, std::size_t)> _show;
  ListScroller* _scroller = nullptr;
  qreal _rowHeight = 0;
};

}  // namespace zelmora::ui
