#pragma once

#include "platform/scene/component.h"

namespace zelmora::ui {

/// Puts a scroll view back to its top one frame after it is shown.
class ScrollRectPosFixer : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, scroll)

 protected:
  void OnEnable() override { Rewind(); }

 private:
  Task<> Rewind();
};

/// Stops a `Flickable` and scrolls it to its top.
void ScrollToTop(QQuickItem& view);

}  // namespace zelmora::ui
