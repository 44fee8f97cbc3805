#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zelmora::platform {

/// Takes whole trees of components through their stages, parents first. For the engine's own use.
class Lifecycle {
 public:
  /// While one exists, new components wait to be attached together with the template that declares them.
  struct Assembly {
    Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
    ~Assembly();
  };

  /// Gives the tree's new components their services, and then activates those that are visible.
  static void Attach(QQuickItem& root, Scope& scope);
  static void Inject(Component& component, Scope& scope);
  /// Attaches a component that QML made by itself, as a list makes its rows.
  static void AdoptDelegate(Component& component);
  static void Start(QQuickItem& root);
  static void Destroy(QQuickItem& root);

  /// The scope of the nearest component at or above `item`, else the current one.
  static Scope& ScopeAt(QQuickItem* item);
  /// `root` and the components that it owns, hidden and destroyed ones included.
  static std::vector<Component*> ComponentsOf(QQuickItem& root);
};

}  // namespace zelmora::platform
