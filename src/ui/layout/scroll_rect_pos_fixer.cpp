/*
 * Rewinds a Flickable to originY minus topMargin, so an origin of 0 with a margin of 20 gives -20.
 */
#include "ui/layout/scroll_rect_pos_fixer.h"

namespace zelmora::ui {

Task<> ScrollRectPosFixer::Rewind() {
  co_await NextFrame(Token());
  ScrollToTop(*_scroll);
}

void ScrollToTop(QQuickItem& view) {
  QMetaObject::invokeMethod(&view, "cancelFlick");
  view.setProperty("contentY", view.property("originY").toReal() - view.property("topMargin").toReal());
}

}  // namespace zelmora::ui
