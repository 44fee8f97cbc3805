/*
 * Forces the layout of an item tree, restarts the item by switching it off and on, and recolours
 * it. The waits use the component's token, and `RebuildUI` repeats the layout pass after them
 * because sizes may change between frames.
 */
#include "core/behaviour/common_ui_behaviour.h"

namespace zelmora::core {
namespace {

// Innermost first, because a layout measures its children.
void LayOutNow(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) LayOutNow(child);
  item->ensurePolished();
}

bool HasColor(const QQuickItem* item) {
  // Asked by name, because `QQuickItem` itself declares no such property.
  return item->metaObject()->indexOfProperty("color") >= 0;
}

}  // namespace

void CommonUIBehaviour::RebuildAllRects() {
  if (IsActive()) RebuildUI();
}

Task<> CommonUIBehaviour::RebuildUI() {
  LayOutNow(this);
  co_await EndOfFrame(Token());
  LayOutNow(this);
  co_await NextFrame(Token());
  co_await EndOfFrame(Token());
  LayOutNow(this);
}

Task<> CommonUIBehaviour::ResetCanvas() {
  SetActive(false);
  co_await Delay(1ms, Token());
  SetActive(true);
}

void CommonUIBehaviour::ChangeColor(const QColor& color) {
  // The item itself comes first, then its direct children; deeper items are not searched, and
  // without a match nothing changes.
  const auto candidates = QList<QQuickItem*>{this} + childItems();
  if (const auto found = std::ranges::find_if(candidates, HasColor); found != candidates.end()) {
    (*found)->setProperty("color", color);
  }
}

}  // namespace zelmora::core
