/*
 * Turns an item's visibility into its hooks. Visibility changes end in RefreshActivity, which
 * compares the new state with the stored one, so a repeated report runs no hook twice.
 */
#include "platform/scene/component.h"

#include "platform/async/frame_loop.h"
#include "platform/scene/lifecycle.h"

namespace zelmora::platform {

void Component::Destroy() {
  Lifecycle::Destroy(*this);
}

void Component::SetActive(bool active) {
  if (!_destroying) setVisible(active);
}

void Component::componentComplete() {
  QQuickItem::componentComplete();
  RunGuarded([this] { Lifecycle::AdoptDelegate(*this); });
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) RefreshActivity();
}

void Component::RefreshActivity() {
  const bool active = _ready && !_destroying && isVisible();
  if (std::exchange(_active, active) == active) return;
  if (!active) return RunGuarded([this] { OnDisable(); });

  if (!std::exchange(_awake, true)) RunGuarded([this] { Awake(); });
  // Awake may have hidden or destroyed the component, so the state is read again.
  if (_active) RunGuarded([this] { OnEnable(); });
  if (_started) return;
  FrameLoop::Current().Post([self = Ref(this)] {
    if (self) self->StartIfDue();
  });
}

void Component::StartIfDue() {
  // Both the posted call and Lifecycle::Start come here, and the first one wins. An inactive
  // component leaves the flag unset, so a later activation can still start it.
  if (!_active || std::exchange(_started, true)) return;
  RunGuarded([this] { Start(); });
}

void Destroy(QQuickItem* item) {
  if (item) Lifecycle::Destroy(*item);
}

void DestroyChildren(QQuickItem* parent) {
  for (QQuickItem* child : parent->childItems()) Destroy(child);
}

}  // namespace zelmora::platform
