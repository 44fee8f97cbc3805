#pragma once

#include <QQuickItem>

namespace zelmora::ui {

/// What `anchors.fill: parent` does in a template.
inline void FillParent(QQuickItem& item) {
  item.property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(item.parentItem()));
}

}  // namespace zelmora::ui
