#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include <QString>

#include "core/log/game_log.h"
#include "platform/async/event.h"
#include "platform/async/owner.h"

namespace zelmora::core {

/// What all signals share, whatever they carry.
class ABaseSignal {
 public:
  virtual ~ABaseSignal() = default;

  /// The signal's full type name, its parts joined by dots.
  QString Hash() const;
  virtual void ResetCallbacks() = 0;
};

/// A run-wide message between parts that do not know each other. A signal is an empty struct derived from this,
/// declared where its payload lives:
///
///   struct OnScored : ASignal<int> {};
///   SignalManager::Get<OnScored>().AddListener(this, &Board::ShowScore);
///
/// Its listeners end with their owners and are called by the one rule of the engine's events
/// (`platform::detail::ListenerList`): a listener added during a dispatch first hears the next one, one that has
/// ended (with its owner, or by `RemoveListener(s)`) is skipped at once, and one that fails is logged while the others
/// still run. The sender never sees the failure: it is a tap, a socket or a frame, none of which could handle it.
template <class... Args>
class ASignal : public ABaseSignal {
 public:
  /// The handler is a member function of the owner or a callable. One that is added twice is called twice.
  template <std::derived_from<Owner> O, class Handler>
  void AddListener(O* owner, Handler handler) {
    Entry& entry = *_listeners.Add();
    entry.ListeningOwner = owner;
    entry.OwnerEnded = platform::detail::EndedFlagOf(*owner);
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      entry.Method = handler;
      entry.Call = [owner, handler](const Args&... args) { (owner->*handler)(args...); };
    } else {
      entry.Call = std::move(handler);
    }
  }

  /// Removes the latest occurrence of this member function of this owner, if there is one.
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void RemoveListener(const Owner* owner, Method method) {
    _listeners.RemoveLatest([&](const Entry& entry) {
      const auto* added = std::any_cast<Method>(&entry.Method);
      return entry.ListeningOwner == owner && added && *added == method;
    });
  }

  /// Removes every listener of `owner` before it ends.
  void RemoveListeners(const Owner* owner) {
    _listeners.Remove([owner](const Entry& entry) { return entry.ListeningOwner == owner; });
  }

  void Dispatch(const Args&... args) { _listeners.Dispatch(args...); }

  void ResetCallbacks() override { _listeners.EndAll(); }

 private:
  struct Entry : platform::detail::Listener {
    std::any Method;
    std::function<void(const Args&...)> Call;
  };

  platform::detail::ListenerList<Entry> _listeners;
};

/// Holds the one instance of each signal type.
class SignalHub {
 public:
  template <std::derived_from<ABaseSignal> T>
  T& Get() {
    auto& signal = _signals[typeid(T)];
    if (!signal) signal = std::make_unique<T>();
    return static_cast<T&>(*signal);
  }

  /// As `Get`, but a second registration is reported.
  template <std::derived_from<ABaseSignal> T>
  T& Bind() {
    if (_signals.contains(typeid(T))) {
      qCWarning(GameLog, "Signal already registered for type %s", qUtf8Printable(Get<T>().Hash()));
    }
    return Get<T>();
  }

  ABaseSignal* GetSignalByHash(const QString& hash) const;
  void ResetCallbacks();

 private:
  std::map<std::type_index, std::unique_ptr<ABaseSignal>> _signals;
};

/// The run's signal bus.
namespace SignalManager {

SignalHub& Hub();

template <std::derived_from<ABaseSignal> T>
T& Get() {
  return Hub().Get<T>();
}

/// Does nothing unless a signal without payload has that hash.
template <std::derived_from<Owner> O, class Method>
void AddListenerToHash(const QString& hash, O* owner, Method method) {
  if (auto* signal = dynamic_cast<ASignal<>*>(Hub().GetSignalByHash(hash))) signal->AddListener(owner, method);
}

template <class Method>
void RemoveListenerFromHash(const QString& hash, const Owner* owner, Method method) {
  if (auto* signal = dynamic_cast<ASignal<>*>(Hub().GetSignalByHash(hash))) signal->RemoveListener(owner, method);
}

/// Drops every listener of every signal.
inline void ResetDomain() {
  Hub().ResetCallbacks();
}

}  // namespace SignalManager

}  // namespace zelmora::core
