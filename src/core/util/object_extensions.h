#pragma once

#include "platform/json/json.h"
#include "platform/scene/templates.h"

namespace zelmora::core::Extensions {

/// A deep copy of all that the value's JSON form carries: no shared record is shared with the original.
template <class T>
T Clone(const T& value) {
  return FromJson<T>(ToJson(value));
}

/// The `T` that the item is or holds directly; a new one of the item's size when there is none.
template <std::derived_from<Component> T>
T* AddOrGetComponent(QQuickItem* item) {
  for (QQuickItem* candidate : QList<QQuickItem*>{item} + item->childItems()) {
    if (auto* found = dynamic_cast<T*>(candidate); found && !found->IsDestroyed()) return found;
  }
  T* added = AddComponent<T>(item);
  added->setSize(item->size());
  return added;
}

}  // namespace zelmora::core::Extensions
