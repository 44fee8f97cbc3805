/*
 * Brings a tree of items to life in a scope and takes it down again. Both ways collect the tree's
 * components first and then work in passes, so one step is done throughout the tree before the
 * next begins. Components completed outside an assembly are attached through AdoptDelegate.
 */
#include "platform/scene/lifecycle.h"

#include <QPointer>

#include "platform/async/frame_loop.h"
#include "platform/scene/stage.h"

namespace zelmora::platform {
namespace {

int assemblyDepth = 0;

// An item belongs to its QObject parent, wherever it is shown. A list's rows have none and go with what shows them.
void Collect(QQuickItem& item, std::vector<Component*>& found) {
  // A component is added before what it owns, so each pass runs from the outside in.
  if (auto* component = qobject_cast<Component*>(&item)) found.push_back(component);
  for (QObject* child : item.children()) {
    if (auto* owned = qobject_cast<QQuickItem*>(child)) Collect(*owned, found);
  }
  for (QQuickItem* shown : item.childItems()) {
    // An item whose QObject parent is another item belongs to that one, so it is not collected
    // here.
    if (!qobject_cast<QQuickItem*>(shown->parent())) Collect(*shown, found);
  }
}

// A hook may make QML delete a delegate on the spot, so a tree is walked through guarded pointers.
template <class Action>
void ForEach(const std::vector<QPointer<Component>>& components, Action action) {
  for (const auto& component : components) {
    if (component) action(*component);
  }
}

std::vector<QPointer<Component>> Guarded(const std::vector<Component*>& components) {
  return {components.begin(), components.end()};
}

}  // namespace

Lifecycle::Assembly::Assembly() {
  ++assemblyDepth;
}

Lifecycle::Assembly::~Assembly() {
  --assemblyDepth;
}

void Lifecycle::Attach(QQuickItem& root, Scope& scope) {
  auto found = ComponentsOf(root);
  // Components that are ready were attached before, and their hooks must not be set off again.
  std::erase_if(found, [](const Component* component) { return component->_ready; });
  const auto components = Guarded(found);
  // With the scope set on all of them first, AdoptDelegate passes over those still waiting for
  // their services.
  ForEach(components, [&](Component& component) { component._scope = &scope; });
  ForEach(components, [&](Component& component) { Inject(component, scope); });
  // Until this flag is set, RefreshActivity keeps a component inactive, so no hook runs before the
  // whole tree has its services.
  ForEach(components, [](Component& component) { component._ready = true; });
  ForEach(components, [](Component& component) { component.RefreshActivity(); });
}

void Lifecycle::Inject(Component& component, Scope& scope) {
  component._scope = &scope;
  // The list is emptied before it runs, so a second call injects nothing.
  for (const auto& inject : std::exchange(component._injections, {})) inject(scope);
}

void Lifecycle::AdoptDelegate(Component& component) {
  if (assemblyDepth == 0 && !component._scope) Attach(component, ScopeAt(&component));
}

void Lifecycle::Start(QQuickItem& root) {
  ForEach(Guarded(ComponentsOf(root)), [](Component& component) { component.StartIfDue(); });
}

void Lifecycle::Destroy(QQuickItem& root) {
  if (const auto* component = qobject_cast<Component*>(&root); component && component->_destroying) return;

  std::vector<std::shared_ptr<Lifetime>> lifetimes;
  std::vector<QPointer<Component>> living;
  for (Component* component : ComponentsOf(root)) {
    // A component already being destroyed still adds its lifetime, since deleting the root must
    // wait for it too, but it gets no second OnDestroy.
    lifetimes.push_back(component->GetLifetime());
    if (!std::exchange(component->_destroying, true)) living.emplace_back(component);
  }

  root.setVisible(false);
  // Components shown outside the root are not hidden with it. Hiding comes before the next pass so
  // that OnDisable precedes OnDestroy.
  ForEach(living, [](Component& component) { component.setVisible(false); });
  ForEach(living, [](Component& component) {
    if (component._awake) RunGuarded([&] { component.OnDestroy(); });
  });
  for (const auto& lifetime : lifetimes) lifetime->End();
  // The guarded pointer is null if the root has gone by then, and deleting null does nothing.
  FrameLoop::Current().FreeWhenIdle(std::move(lifetimes), [item = QPointer(&root)] { delete item.data(); });
}

// Climbs the visual parents, so a list's row finds the scope of what shows it.
Scope& Lifecycle::ScopeAt(QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    if (const auto* component = qobject_cast<Component*>(item); component && component->_scope)
      return *component->_scope;
  }
  return Stage::Current().CurrentScope();
}

std::vector<Component*> Lifecycle::ComponentsOf(QQuickItem& root) {
  std::vector<Component*> found;
  Collect(root, found);
  return found;
}

}  // namespace zelmora::platform
