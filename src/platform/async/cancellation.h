#pragma once

#include <functional>
#include <memory>

#include "platform/async/event.h"
#include "platform/time/clock.h"

namespace zelmora::platform {

namespace detail {
struct CancellationState;
}

/// Tells work that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool CanBeCanceled() const { return _state != nullptr; }
  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;

  /// Runs `action` inside the cancelling call, or at once when that has already happened.
  Subscription OnCancel(std::function<void()> action) const;

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

  std::shared_ptr<detail::CancellationState> _state;
};

/// The cancelling side of a token. Copies share one state, and dropping a source cancels nothing.
class CancellationSource {
 public:
  CancellationSource();
  /// A source that is also cancelled by either of the given tokens.
  explicit CancellationSource(const CancellationToken& first, const CancellationToken& second = {});

  CancellationToken Token() const { return CancellationToken(_state); }
  bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }

  void Cancel() const;
  void CancelAfter(Duration delay) const;

  /// Cancels the running work and starts afresh, for "only the latest request counts". The new token also follows
  /// `parent`.
  CancellationToken Renew(const CancellationToken& parent = {});

 private:
  std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace zelmora::platform
