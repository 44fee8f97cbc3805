#pragma once

#include <concepts>
#include <list>
#include <memory>

#include "platform/async/cancellation.h"

namespace zelmora::platform {

class Flow;

/// What is known about an owner, kept for as long as anything asks.
class Lifetime {
 public:
  /// Ends the owner's subscriptions and weak references and cancels its token. Its flows go on.
  void End();

  bool HasEnded() const { return _ended; }
  bool HasFlows() const { return !_flows.empty(); }

 private:
  friend class Flow;
  friend class Owner;
  friend std::shared_ptr<const bool> detail::EndedFlagOf(const Owner& owner);

  bool _ended = false;
  /// Its flows that have not finished, newest first.
  std::list<Flow*> _flows;
  CancellationSource _cancellation;
};

/// The base of every object that has member coroutines or subscribes to events. Both belong to it and never run on
/// freed memory: see `Owned` and `Component::Destroy`. Deleting an owner outright drops its waiting flows.
class Owner {
 public:
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  /// Cancelled when the object is destroyed.
  CancellationToken Token() const { return _lifetime->_cancellation.Token(); }
  bool IsDestroyed() const { return _lifetime->HasEnded(); }
  const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

 protected:
  Owner() = default;

 private:
  std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
};

/// A weak reference to an owner. It reads as none from the moment that the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : nullptr) {}

  T* Get() const { return _lifetime && !_lifetime->HasEnded() ? _object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* _object = nullptr;
  std::shared_ptr<const Lifetime> _lifetime;
};

/// Ends an owner at once, and frees it at the end of a frame in which none of its flows is left.
struct Retire {
  void operator()(Owner* owner) const;
};

/// Sole ownership that may be given up anywhere, also inside the object's own event or flow.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <std::derived_from<Owner> T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace zelmora::platform
