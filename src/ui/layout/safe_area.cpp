/*
 * Fits a panel into the part of its parent that the device leaves visible, and refits it whenever
 * the parent's size changes. `Refresh` computes the area, applies it and then lets each
 * `ExemptSafeArea` below stretch back to the screen's top, which needs the panel's new position.
 */
#include "ui/layout/safe_area.h"

#include "core/log/game_log.h"
#include "platform/device/device.h"

namespace zelmora::ui {

void SafeArea::componentComplete() {
  Component::componentComplete();
  if (!parentItem()) {
    qCWarning(core::GameLog, "Cannot apply the safe area: '%s' lies in nothing.", qUtf8Printable(objectName()));
    return;
  }
  // The insets change only when the screen turns or is resized.
  connect(parentItem(), &QQuickItem::widthChanged, this, &SafeArea::Refresh);
  connect(parentItem(), &QQuickItem::heightChanged, this, &SafeArea::Refresh);
  Refresh();
}

// The insets are shares of the screen. On 1000×2000 a top inset of 0.05 gives y = 100 and height
// 1900, from which `ApplySafeArea` derives a top anchor of 0.95.
QRectF SafeArea::GetSafeArea() const {
  auto* device = Device::CurrentOrNull();
  const QMarginsF insets = device ? device->Display().SafeAreaInsets() : QMarginsF();
  const QSizeF screen = parentItem()->size();
  return QRectF({}, screen)
      .adjusted(insets.left() * screen.width(), insets.top() * screen.height(), -insets.right() * screen.width(), 0);
}

void SafeArea::Refresh() {
  ApplySafeArea(GetSafeArea());
  for (auto* exempt : findChildren<ExemptSafeArea*>()) exempt->Apply();
}

void SafeArea::ApplySafeArea(QRectF area) {
  const QSizeF screen = parentItem()->size();
  if (!_conformX) area = {0, area.y(), screen.width(), area.height()};
  if (!_conformY) area = {area.x(), 0, area.width(), screen.height()};
  // An unusable area leaves the previous place, size and anchor as they were.
  if (screen.isEmpty() || area.isEmpty() || area.x() < 0 || area.y() < 0) return;
  setPosition(area.topLeft());
  setSize(area.size());
  _topAnchor = 1 - area.y() / screen.height();
  if (_logging) {
    qCDebug(core::GameLog, "New safe area applied to %s: x=%g, y=%g, w=%g, h=%g on full extents w=%g, h=%g",
            qUtf8Printable(objectName()), area.x(), area.y(), area.width(), area.height(), screen.width(),
            screen.height());
  }
}

// Adds up the offsets from this panel to the `SafeArea`, inclusive. At y = 20 in a safe area at
// 100 the sum is 120, so y becomes -100 and the height grows by 120. A repeated call finds 0 and
// changes nothing; without a `SafeArea` above, the panel stays as it is.
void ExemptSafeArea::Apply() {
  qreal belowScreenTop = y();
  const QQuickItem* panel = this;
  while (!qobject_cast<const SafeArea*>(panel)) {
    panel = panel->parentItem();
    if (!panel) return;
    belowScreenTop += panel->y();
  }
  if (belowScreenTop == 0) return;
  setY(y() - belowScreenTop);
  setHeight(height() + belowScreenTop);
}

}  // namespace zelmora::ui
