#pragma once

#include <functional>
#include <vector>

#include "platform/async/task.h"
#include "platform/time/clock.h"

// The things a flow waits for. A cancelled token ends each with `OperationCanceled`, inside the cancelling call, and a
// wait that nobody holds any more stops by itself.

namespace zelmora::platform {

/// A delay of zero or less does not suspend.
Task<> Delay(Duration duration, const CancellationToken& cancel = {});
Task<> NextFrame(const CancellationToken& cancel = {});
Task<> EndOfFrame(const CancellationToken& cancel = {});
/// Tests the condition at once and then in every frame.
Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& cancel = {});

/// Ends when all have ended, with the first failure among them if there is one.
Task<> WhenAll(std::vector<AnyTask> tasks);
/// The index of the first task to end, in whatever way. The others go on.
Task<int> WhenAny(std::vector<AnyTask> tasks);

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
  return WhenAll(std::vector<AnyTask>(tasks.begin(), tasks.end()));
}

template <class... T>
Task<> WhenAll(const Task<T>&... tasks) {
  return WhenAll(std::vector<AnyTask>{tasks...});
}

template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
  return WhenAny(std::vector<AnyTask>{tasks...});
}

namespace detail {

/// The state of a wait that `cancel` can end.
template <class T>
std::shared_ptr<TypedTaskState<T>> StartWait(const CancellationToken& cancel) {
  auto state = std::make_shared<TypedTaskState<T>>();
  state->Keep(cancel);
  state->Keep(cancel.OnCancel([wait = state.get()] { wait->Cancel(); }));
  return state;
}

/// Runs `action` when `task` has ended, unless `wait` ends or is abandoned first.
void Follow(TaskState& wait, const AnyTask& task, std::function<void()> action);

}  // namespace detail

/// Ends as `task` does, or as cancelled if `cancel` comes first. The work itself goes on, and its outcome is dropped.
template <class T>
Task<T> WithCancellation(Task<T> task, const CancellationToken& cancel) {
  if (!cancel.CanBeCanceled()) return task;
  task.IgnoreFailure();
  const auto state = detail::StartWait<T>(cancel);
  detail::Follow(*state, task, [wait = state.get(), task] {
    if (!task.IsSucceeded()) {
      wait->Fail(task.State().Failure());
    } else if constexpr (std::is_void_v<T>) {
      wait->Succeed();
    } else {
      wait->SetValue(task.Result());
    }
  });
  return Task<T>(state);
}

/// True when `task` was cancelled, in place of the exception. Other failures pass through.
Task<bool> SuppressCancellation(AnyTask task);

}  // namespace zelmora::platform
