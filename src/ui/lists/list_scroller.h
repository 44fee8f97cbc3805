#pragma once

#include <map>
#include <vector>

#include "ui/lists/list_scroll_view.h"

namespace zelmora::ui {

/// Tells a `ListScroller` what its rows are.
class IListScrollerDelegate : public Owner {
 public:
  [[nodiscard]] virtual int GetNumberOfCells() const = 0;
  [[nodiscard]] virtual qreal GetCellViewSize(int row) const = 0;
  virtual ListScrollView* GetCellView(int row) = 0;
};

/// A list that keeps views only for the rows in sight. Its template is `RecyclingList`.
class ListScroller : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  /// The `Flickable`.
  ZELMORA_REFERENCE(QQuickItem, view)
  ZELMORA_PROPERTY(qreal, spacing, Spacing, 16)

 public:
  /// Drops the views of the delegate before.
  void SetDelegate(IListScrollerDelegate* delegate);
  /// Asks the delegate for the rows again and scrolls to the start.
  void ReloadData();
  /// Asks the delegate for the rows again and stays where it is, as far as the list still reaches.
  void RefreshData();
  /// For the delegate: a view that has scrolled out of sight, or a new one.
  ListScrollView* GetCellView(IListScrollViewFactory& factory);

 protected:
  void componentComplete() override;

 private Q_SLOTS:
  void ShowRowsInSight();

 private:
  [[nodiscard]] QQuickItem* Content() const;
  void MeasureRows();
  void RecycleOutside(int first, int end);

  Ref<IListScrollerDelegate> _delegate;
  /// Where each row starts, and after them where the list ends.
  std::vector<qreal> _rowTops{0};
  std::map<int, ListScrollView*> _shown;
  std::vector<ListScrollView*> _spare;
};

}  // namespace zelmora::ui
