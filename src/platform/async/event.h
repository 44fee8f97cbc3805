#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/failure.h"

namespace zelmora::platform {

class Owner;

namespace detail {

/// One listener of an event.
struct Listener {
  virtual ~Listener() = default;
  bool IsLive() const { return !Removed && !(OwnerEnded && *OwnerEnded); }

  bool Removed = false;
  const Owner* ListeningOwner = nullptr;
  std::shared_ptr<const bool> OwnerEnded;
};

std::shared_ptr<const bool> EndedFlagOf(const Owner& owner);

/// The listeners of an event or a signal, and the one rule by which both call them:
/// - in the order in which they came, over a snapshot taken when the dispatch begins, so that a listener added
///   meanwhile first hears the next dispatch;
/// - skipping at once a listener that has ended, whichever way: with its owner, its `Subscription`, or a `Remove`
///   (`Unsubscribe`, `RemoveListener`, `RemoveListeners`, `Clear`), also in a dispatch that is under way;
/// - each on its own: a listener's failure is logged, and the others still run. A sender is a tap, a socket or a
///   frame, none of which could handle it, and no listener may keep the others from hearing.
template <class Entry>
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  ~ListenerList() { EndAll(); }

  // Adding costs a constant time on average: the dead are swept only once the list has doubled since the last sweep,
  // so a thousand rows that each subscribe cost a thousand steps and not a million.
  std::shared_ptr<Entry> Add() {
    if (_entries.size() >= _sweepAt) {
      Prune();
      _sweepAt = std::max(FirstSweep, 2 * _entries.size());
    }
    return _entries.emplace_back(std::make_shared<Entry>());
  }

  /// Ends the chosen listeners, so that a dispatch under way skips them too, and takes them off the list.
  template <class Predicate>
  void Remove(Predicate isChosen) {
    std::erase_if(_entries, [&](const auto& entry) {
      if (!entry->IsLive() || !isChosen(*entry)) return false;
      entry->Removed = true;
      return true;
    });
  }
  /// Ends the latest of the chosen listeners that still hears, as `Remove` does.
  template <class Predicate>
  void RemoveLatest(Predicate isChosen) {
    const auto latest = std::find_if(_entries.rbegin(), _entries.rend(),
                                     [&](const auto& entry) { return entry->IsLive() && isChosen(*entry); });
    if (latest == _entries.rend()) return;
    (*latest)->Removed = true;
    _entries.erase(std::next(latest).base());
  }

  template <class... Args>
  void Dispatch(const Args&... args) {
    Prune();
    const auto snapshot = _entries;
    for (const auto& entry : snapshot) {
      if (entry->IsLive()) RunGuarded([&] { entry->Call(args...); });
    }
  }

  bool HasListeners() {
    Prune();
    return !_entries.empty();
  }

  /// Ends every listener, also for a dispatch that is under way.
  void EndAll() {
    for (const auto& entry : std::exchange(_entries, {})) entry->Removed = true;
  }

 private:
  // The dead are freed only once the list is whole again: what a handler captured may use this list as it goes.
  void Prune() {
    std::vector<std::shared_ptr<Entry>> dead;
    for (auto& entry : _entries) {
      if (!entry->IsLive()) dead.push_back(std::move(entry));
    }
    if (!dead.empty()) std::erase(_entries, nullptr);
  }

  static constexpr std::size_t FirstSweep = 8;

  std::vector<std::shared_ptr<Entry>> _entries;
  std::size_t _sweepAt = FirstSweep;
};

}  // namespace detail

/// Keeps a listener subscribed for as long as it is held.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Listener> listener) : _listener(std::move(listener)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _listener = std::move(other._listener);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (const auto listener = std::exchange(_listener, {}).lock()) listener->Removed = true;
  }

  bool IsActive() const {
    const auto listener = _listener.lock();
    return listener && listener->IsLive();
  }

 private:
  std::weak_ptr<detail::Listener> _listener;
};

/// Calls its listeners by the rule of `detail::ListenerList`. The event itself may be destroyed during a dispatch.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Listens until `owner` ends, which is how a listener ends. The handler is a callable or a member function of the
  /// owner, and may be a coroutine.
  template <std::derived_from<Owner> O, class Handler>
  void Subscribe(O* owner, Handler handler) {
    Entry& entry = *_listeners.Add();
    entry.ListeningOwner = owner;
    entry.OwnerEnded = detail::EndedFlagOf(*owner);
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      entry.Call = [owner, handler](const Args&... args) { (owner->*handler)(args...); };
    } else {
      entry.Call = std::move(handler);
    }
  }

  /// Takes `owner`'s listeners off before it ends.
  void Unsubscribe(const Owner* owner) {
    _listeners.Remove([owner](const Entry& entry) { return entry.ListeningOwner == owner; });
  }

  /// Listens until `owner` ends or the result is dropped, for a listener that may have to stop sooner.
  template <std::derived_from<Owner> O>
  Subscription Listen(O* owner, std::function<void(const Args&...)> handler) {
    const auto entry = _listeners.Add();
    entry->ListeningOwner = owner;
    entry->OwnerEnded = detail::EndedFlagOf(*owner);
    entry->Call = std::move(handler);
    return Subscription(entry);
  }

  /// Listens for as long as the result is held, for what has no owner.
  Subscription Listen(std::function<void(const Args&...)> handler) {
    const auto entry = _listeners.Add();
    entry->Call = std::move(handler);
    return Subscription(entry);
  }

  void Dispatch(const Args&... args) { _listeners.Dispatch(args...); }
  bool HasListeners() { return _listeners.HasListeners(); }
  void Clear() { _listeners.EndAll(); }

 private:
  struct Entry : detail::Listener {
    std::function<void(const Args&...)> Call;
  };

  detail::ListenerList<Entry> _listeners;
};

}  // namespace zelmora::platform
