#pragma once

#include <functional>
#include <vector>

#include <QQuickItem>

#include "platform/async/task.h"
#include "platform/async/wait.h"
#include "platform/scene/properties.h"
#include "platform/scene/scope.h"

namespace zelmora::platform {

/// An item with behaviour. Its template sets its references, then it receives its services through `Init` (see
/// `Injection`), and its hooks follow. A component is active while it and all its ancestors are visible; hidden is not
/// destroyed.
class Component : public QQuickItem, public Owner {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit Component(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

  /// At once hides the component and all that it owns, cancels their tokens, ends their subscriptions and empties the
  /// weak references to them. Their flows go on, and the memory stays until the last has ended. Never `delete` one.
  void Destroy();

  virtual void SetActive(bool active);
  bool IsActive() const { return _active; }

  /// The scope that its services came from; none before that.
  Scope* GetScope() const { return _scope; }

 protected:
  /// At the first activation.
  virtual void Awake() {}
  /// At every activation.
  virtual void OnEnable() {}
  /// Once, in the frame that follows the first activation.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Inside `Destroy`, if the component was ever active.
  virtual void OnDestroy() {}

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  friend class Injection;
  friend class Lifecycle;

  void RefreshActivity();
  void StartIfDue();

  std::vector<std::function<void(Scope&)>> _injections;
  Scope* _scope = nullptr;
  bool _ready = false;
  bool _active = false;
  bool _awake = false;
  bool _started = false;
  bool _destroying = false;
};

/// Names the method through which a component receives its services: `Injection _injection{this, &Shop::Init};`
/// A base class's `Init` runs before the derived one's.
class Injection {
 public:
  template <class Self, class... Parameters>
  Injection(Self* self, void (Self::*init)(Parameters...)) {
    static_cast<Component*>(self)->_injections.push_back([self, init](Scope& scope) { scope.Inject(*self, init); });
  }
};

/// `Component::Destroy` for any item. None is ignored.
void Destroy(QQuickItem* item);
/// Destroys every item that is shown inside `parent`.
void DestroyChildren(QQuickItem* parent);

}  // namespace zelmora::platform
