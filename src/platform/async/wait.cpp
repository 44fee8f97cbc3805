/*
 * Each wait here is a shared task state plus something that will end it: a clock timer, a frame
 * callback or another task's end. The functions create the state, attach that trigger and return a
 * task holding the state. The callbacks reach back through weak or raw pointers, so they do not
 * keep an abandoned wait alive.
 */
#include "platform/async/wait.h"

#include <algorithm>

#include "platform/async/frame_loop.h"

namespace zelmora::platform {
namespace {

std::function<void()> SucceedIfStillHeld(const std::shared_ptr<detail::TaskState>& state) {
  return [weak = std::weak_ptr(state)] {
    if (const auto wait = weak.lock()) wait->Succeed();
  };
}

}  // namespace

void detail::Follow(TaskState& wait, const AnyTask& task, std::function<void()> action) {
  if (wait.IsDone()) return;
  if (task.IsDone()) return action();
  // The listener may hold the task that it listens to; the subscription alone would leave that cycle standing.
  const auto held = std::make_shared<std::function<void()>>(std::move(action));
  // The wait owns the action and the listener only borrows it. Locking also keeps the action alive
  // while it runs, because ending the wait empties the list that owns it.
  wait.Keep(task.State().Finished.Listen([weak = std::weak_ptr(held)] {
    if (const auto follower = weak.lock()) (*follower)();
  }));
  wait.Keep(held);
  wait.Keep(task);
}

Task<> Delay(Duration duration, const CancellationToken& cancel) {
  const auto state = detail::StartWait<void>(cancel);
  if (duration <= 0us) {
    state->Succeed();
  } else {
    state->Keep(Clock::Current().After(duration, SucceedIfStillHeld(state)));
  }
  return Task<>(state);
}

Task<> NextFrame(const CancellationToken& cancel) {
  const auto state = detail::StartWait<void>(cancel);
  FrameLoop::Current().Post(SucceedIfStillHeld(state));
  return Task<>(state);
}

Task<> EndOfFrame(const CancellationToken& cancel) {
  const auto state = detail::StartWait<void>(cancel);
  FrameLoop::Current().AtEndOfFrame(SucceedIfStillHeld(state));
  return Task<>(state);
}

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& cancel) {
  const auto state = detail::StartWait<void>(cancel);
  const auto test = [wait = state.get(), condition = std::move(condition)] {
    try {
      if (!wait->IsDone() && condition()) wait->Succeed();
    } catch (...) {
      wait->Fail(std::current_exception());
    }
  };
  // A condition that already holds, or throws, ends the wait here, and no frame subscription is
  // made.
  test();
  if (!state->IsDone()) state->Keep(FrameLoop::Current().EachFrame(test));
  return Task<>(state);
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
  const auto state = detail::StartWait<void>({});
  // Every listener gets a copy of this function; the shared pointer lets the copies use one list
  // of tasks.
  const auto endIfAllDone = [wait = state.get(), all = std::make_shared<std::vector<AnyTask>>(tasks)] {
    if (!std::ranges::all_of(*all, &AnyTask::IsDone)) return;
    // First means first in the list, not in time: if task 2 fails before task 0, the failure of
    // task 0 is still the one reported.
    const auto failed = std::ranges::find_if_not(*all, &AnyTask::IsSucceeded);
    if (failed == all->end()) {
      wait->Succeed();
    } else {
      failed->IgnoreFailure();
      wait->Fail(failed->State().Failure());
    }
  };
  // An empty list succeeds here, since the loop below would follow nothing that could end the
  // wait.
  endIfAllDone();
  for (const AnyTask& task : tasks) detail::Follow(*state, task, endIfAllDone);
  return Task<>(state);
}

Task<int> WhenAny(std::vector<AnyTask> tasks) {
  const auto state = detail::StartWait<int>({});
  for (int index = 0; index < std::ssize(tasks); ++index) {
    // Follow runs the action at once for a task that has ended, so among several such tasks the
    // lowest index wins.
    detail::Follow(*state, tasks[index], [wait = state.get(), index] { wait->SetValue(index); });
  }
  return Task<int>(state);
}

Task<bool> SuppressCancellation(AnyTask task) {
  const auto state = detail::StartWait<bool>({});
  detail::Follow(*state, task, [wait = state.get(), task] {
    task.IgnoreFailure();
    if (task.IsSucceeded() || task.IsCanceled()) {
      wait->SetValue(task.IsCanceled());
    } else {
      wait->Fail(task.State().Failure());
    }
  });
  return Task<bool>(state);
}

}  // namespace zelmora::platform
