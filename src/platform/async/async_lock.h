#pragma once

#include <memory>

#include "platform/async/task.h"

namespace zelmora::platform {

/// Lets one flow at a time through, in the order in which they asked: `const auto guard = co_await _lock.Acquire();`
class AsyncLock {
  struct Queue;
  struct Release {
    void operator()(Queue*) const;
    std::shared_ptr<Queue> Held;
  };

 public:
  /// Holds the lock until it is destroyed or reset.
  using Guard = std::unique_ptr<Queue, Release>;

  AsyncLock();
  AsyncLock(const AsyncLock&) = delete;
  AsyncLock& operator=(const AsyncLock&) = delete;

  Task<Guard> Acquire(const CancellationToken& cancel = {});
  /// Empty when the lock is taken.
  Guard TryAcquire();
  bool IsLocked() const;

 private:
  std::shared_ptr<Queue> _queue;
};

}  // namespace zelmora::platform
