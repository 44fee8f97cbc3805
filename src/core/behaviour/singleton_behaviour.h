#pragma once

#include "core/behaviour/common_behaviour.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/stage.h"

namespace zelmora::core {

/// A component of which one lives at a time: a second one destroys itself before anything of it runs.
template <class T>
class SingletonBehaviour : public CommonBehaviour {
 public:
  using CommonBehaviour::CommonBehaviour;

  /// Null while none has been active.
  static T* Instance() { return _instance; }

 protected:
  /// Runs once, in the instance that stays.
  virtual void Init() {}

 private:
  void Awake() final {
    if (_instance) return Destroy();
    _instance = static_cast<T*>(this);
    Init();
  }

  static inline Ref<T> _instance;
};

/// A singleton that leaves its scene for the application's scope, and so lives to the end of the run.
template <class T>
class DontDestroySingletonBehaviour : public SingletonBehaviour<T> {
 public:
  using SingletonBehaviour<T>::SingletonBehaviour;

 protected:
  void Init() override {
    QQuickItem* layer = Stage::Current().Layer(DrawOrder::Scene);
    this->setParent(layer);
    this->setParentItem(layer);
    Lifecycle::Inject(*this, Stage::Current().AppScope());
  }
};

}  // namespace zelmora::core
