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

/// Calls its listeners in the order in which they subscribed.
///
/// Anything may happen during a dispatch: a listener added meanwhile waits for the next one, a listener that has ended
/// is skipped, and the event itself may be destroyed. A listener's failure is logged and the others still run.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  /// Listens until `owner` ends or unsubscribes. The handler is a callable or a member function of the owner, and may
  /// be a coroutine.
  template <std::derived_from<Owner> O, class Handler>
  void Subscribe(O* owner, Handler handler) {
    std::shared_ptr<Entry> entry;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      entry = Add([owner, handler](const Args&... args) { (owner->*handler)(args...); });
    } else {
      entry = Add(std::move(handler));
    }
    entry->ListeningOwner = owner;
    entry->OwnerEnded = detail::EndedFlagOf(*owner);
  }

  /// Removes every listener of `owner`.
  void Unsubscribe(const Owner* owner) {
    for (const auto& entry : _entries) {
      if (entry->ListeningOwner == owner) entry->Removed = true;
    }
  }

  /// Listens for as long as the result is held.
  Subscription Listen(std::function<void(const Args&...)> handler) { return Subscription(Add(std::move(handler))); }

  void Dispatch(const Args&... args) {
    Prune();
    const auto snapshot = _entries;
    for (const auto& entry : snapshot) {
      if (entry->IsLive()) RunGuarded([&] { entry->Handler(args...); });
    }
  }

  bool HasListeners() const {
    return std::ranges::any_of(_entries, [](const auto& entry) { return entry->IsLive(); });
  }

  void Clear() {
    for (const auto& entry : std::exchange(_entries, {})) entry->Removed = true;
  }

 private:
  struct Entry : detail::Listener {
    std::function<void(const Args&...)> Handler;
  };

  // Subscribing costs a constant time on average: the dead are swept only once the list has doubled since the last
  // sweep, so a thousand rows that each subscribe cost a thousand steps and not a million.
  std::shared_ptr<Entry> Add(std::function<void(const Args&...)> handler) {
    if (_entries.size() >= _sweepAt) {
      Prune();
      _sweepAt = std::max(FirstSweep, 2 * _entries.size());
    }
    auto entry = std::make_shared<Entry>();
    entry->Handler = std::move(handler);
    _entries.push_back(entry);
    return entry;
  }

  // The dead are freed only once the list is whole again: what a handler captured may use this event as it goes.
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

}  // namespace zelmora::platform
