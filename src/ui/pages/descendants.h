#pragma once

#include <vector>

#include <QQuickItem>

namespace zelmora::ui {

/// Every `T` inside `root`, hidden ones too, in the order of the template. The search does not go on inside a `T`.
template <class T>
std::vector<T*> DescendantsOf(const QQuickItem& root) {
  std::vector<T*> found;
  for (QQuickItem* child : root.childItems()) {
    if (auto* match = qobject_cast<T*>(child)) {
      found.push_back(match);
    } else {
      const auto deeper = DescendantsOf<T>(*child);
      found.insert(found.end(), deeper.begin(), deeper.end());
    }
  }
  return found;
}

}  // namespace zelmora::ui
