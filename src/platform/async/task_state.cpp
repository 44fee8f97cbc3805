/*
 * Ends a task once: the first success or failure stores the outcome, frees what the state kept,
 * then wakes the waiters.
 */
#include "platform/async/task_state.h"

namespace zelmora::platform::detail {

TaskState::~TaskState() {
  if (_failure && !_observed) RunGuarded([this] { std::rethrow_exception(_failure); });
}

bool TaskState::IsCanceled() const {
  try {
    if (_failure) std::rethrow_exception(_failure);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
  }
  return false;
}

bool TaskState::Succeed() {
  return Fail(nullptr);
}

bool TaskState::Fail(std::exception_ptr failure) {
  if (std::exchange(_done, true)) return false;
  // Freeing resources or waking a waiter may drop the last other owner, so this reference keeps
  // the members valid until the return.
  const auto keepAlive = shared_from_this();
  _failure = std::move(failure);
  std::exchange(_kept, {}).clear();
  Finished.Dispatch();
  Finished.Clear();
  return true;
}

void TaskState::RethrowFailure() {
  MarkObserved();
  if (_failure) std::rethrow_exception(_failure);
}

}  // namespace zelmora::platform::detail
