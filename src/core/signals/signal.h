#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include <QString>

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
/// A listener ends with its owner. Adding and removing during a dispatch count from the next one, and a listener that
/// throws ends the dispatch with its failure.
template <class... Args>
class ASignal : public ABaseSignal {
 public:
  /// The handler is a member function of the owner or a callable. One that is added twice is called twice.
  template <std::derived_from<Owner> O, class Handler>
  void AddListener(O* owner, Handler handler) {
    Entry& entry = *Add();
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
    const auto latest = std::find_if(_entries.rbegin(), _entries.rend(), [&](const auto& entry) {
      const auto* added = std::any_cast<Method>(&entry->Method);
      return entry->ListeningOwner == owner && added && *added == method;
    });
    if (latest != _entries.rend()) _entries.erase(std::next(latest).base());
  }

  void RemoveListeners(const Owner* owner) {
    std::erase_if(_entries, [owner](const auto& entry) { return entry->ListeningOwner == owner; });
  }

  /// Listens for as long as the result is held.
  Subscription Listen(std::function<void(const Args&...)> handler) {
    const auto entry = Add();
    entry->Call = std::move(handler);
    return Subscription(entry);
  }

  void Dispatch(const Args&... args) {
    for (const auto snapshot = _entries; const auto& entry : snapshot) {
      if (entry->IsLive()) entry->Call(args...);
    }
  }

  void ResetCallbacks() override { _entries.clear(); }

 private:
  struct Entry : platform::detail::Listener {
    std::any Method;
    std::function<void(const Args&...)> Call;
  };

  std::shared_ptr<Entry> Add() {
    std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
    return _entries.emplace_back(std::make_shared<Entry>());
  }

  std::vector<std::shared_ptr<Entry>> _entries;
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
      qWarning("Signal already registered for type %s", qUtf8Printable(Get<T>().Hash()));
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
