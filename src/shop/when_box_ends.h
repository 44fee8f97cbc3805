#pragma once

#include <functional>
#include <memory>

#include <QScopeGuard>

#include "platform/async/owner.h"
#include "platform/vocabulary.h"

namespace zelmora::shop {

/// Makes a message box's `OnDialogClosed` for what must happen exactly once however the box goes: closed, replaced, or
/// cleared away without its callbacks. Nothing happens once `owner` has ended.
template <class T, class Action>
std::function<void()> WhenBoxEnds(T* owner, Action action) {
  auto guard = qScopeGuard([alive = Ref(owner), action = std::move(action)] {
    if (alive) RunGuarded(action);
  });
  return [due = std::make_shared<std::optional<decltype(guard)>>(std::move(guard))] { due->reset(); };
}

}  // namespace zelmora::shop
