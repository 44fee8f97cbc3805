#pragma once

#include <stdexcept>

#include "platform/async/wait.h"

namespace zelmora::platform {

/// Work did not end within the time that it was given.
class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

/// Ends as `operation` does, or with `TimeoutError` when `timeout` passes first. A cancelled token wins over both. The
/// operation itself is not stopped, and its late outcome is dropped.
template <class T>
Task<T> WithTimeout(Task<T> operation, Duration timeout, CancellationToken cancel = {}) {
  operation.IgnoreFailure();
  co_await WhenAny(operation, Delay(timeout, cancel));
  cancel.ThrowIfCancellationRequested();
  if (!operation.IsDone()) throw TimeoutError();
  co_return operation.Result();
}

}  // namespace zelmora::platform
