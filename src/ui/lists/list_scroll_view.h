#pragma once

#include <memory>

#include "core/behaviour/common_ui_behaviour.h"

namespace zelmora::ui {

/// The content of one row of a recycling list.
class IListScrollData {
 public:
  virtual ~IListScrollData() = default;
};

/// The base of a row view that a `ListScroller` reuses for whichever rows are in sight.
class ListScrollView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  [[nodiscard]] virtual qreal GetSize() const { return height(); }
  virtual void SetData(std::shared_ptr<IListScrollData> data) { _rowData = std::move(data); }
  [[nodiscard]] const std::shared_ptr<IListScrollData>& Data() const { return _rowData; }

 private:
  std::shared_ptr<IListScrollData> _rowData;
};

/// Makes the row views of one list.
class IListScrollViewFactory {
 public:
  virtual ~IListScrollViewFactory() = default;
  virtual ListScrollView* Create(QQuickItem* parent) = 0;
};

}  // namespace zelmora::ui
