/*
 * Gives components a cancellable scope for their current work, actions deferred to the next frame,
 * and a remembered search of the item tree. The scope hangs on the component's own token and is
 * made again on demand after each cancellation.
 */
#include "core/behaviour/common_behaviour.h"

#include "platform/async/frame_loop.h"

namespace zelmora::core {
namespace {

// An item that is no `Component` has no destroyed state and counts as alive while the pointer is
// set.
bool IsAlive(QQuickItem* item) {
  const auto* component = qobject_cast<Component*>(item);
  return item && !(component && component->IsDestroyed());
}

QQuickItem* FindFirst(QQuickItem* item, bool (*matches)(QQuickItem*), bool includeInactive) {
  // A hidden or destroyed item ends the search for its whole subtree, not just for itself.
  if (!IsAlive(item) || !(includeInactive || item->isVisible())) return nullptr;
  if (matches(item)) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = FindFirst(child, matches, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace

const CancellationSource& CommonBehaviour::initCancellationTokenSource() {
  if (!_initCancellation) _initCancellation.emplace(Token());
  return *_initCancellation;
}

// The source is forgotten first: a flow that wakes up inside `Cancel` may already ask for the next one.
void CommonBehaviour::CancelPreviousInitOperation() {
  if (const auto previous = std::exchange(_initCancellation, std::nullopt)) previous->Cancel();
}

void CommonBehaviour::Invoke(std::function<void()> action) {
  FrameLoop::Current().Post([self = Ref(this), action = std::move(action)] {
    // Tested before the call, since the action may use the component.
    if (self) action();
  });
}

QQuickItem* CommonBehaviour::FindCached(std::type_index type, bool (*matches)(QQuickItem*), bool includeInactive) {
  QPointer<QQuickItem>& cached = _cachedComponents[type];
  // A search that finds nothing leaves null here, so the next call searches again.
  if (!IsAlive(cached)) cached = FindFirst(this, matches, includeInactive);
  return cached;
}

}  // namespace zelmora::core
