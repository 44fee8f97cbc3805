#pragma once

#include <concepts>
#include <coroutine>
#include <memory>

#include "platform/async/cancellation.h"
#include "platform/async/flow.h"
#include "platform/async/owner.h"
#include "platform/async/task_state.h"

namespace zelmora::platform {

namespace detail {
template <class T>
class Promise;
}

/// Work that ends some time, seen without its result.
class AnyTask {
 public:
  bool IsDone() const { return _state->IsDone(); }
  bool IsSucceeded() const { return IsDone() && !_state->Failure(); }
  bool IsCanceled() const { return _state->IsCanceled(); }

  /// Says that a failure of this task is expected and need not be logged.
  void IgnoreFailure() const { _state->MarkObserved(); }

  detail::TaskState& State() const { return *_state; }

 protected:
  explicit AnyTask(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

 private:
  std::shared_ptr<detail::TaskState> _state;
};

/// The result of a flow. The flow starts at once, runs on the main thread, and goes on whether or not the task is kept;
/// a failure that nobody awaits is logged. Awaiting a finished task does not suspend, and many may await one task.
///
/// A member coroutine of an `Owner` belongs to that object. A coroutine takes its arguments by value, and a capturing
/// lambda is never a coroutine.
template <class T = void>
class Task : public AnyTask {
 public:
  using promise_type = detail::Promise<T>;

  /// A task that has already succeeded.
  Task()
    requires std::is_void_v<T>
      : Task(std::make_shared<detail::TypedTaskState<T>>()) {
    State().Succeed();
  }
  explicit Task(std::shared_ptr<detail::TypedTaskState<T>> state) : AnyTask(std::move(state)) {}

  /// The value of a finished task. Throws its failure.
  T Result() const {
    Q_ASSERT(IsDone());
    return static_cast<detail::TypedTaskState<T>&>(State()).Result();
  }

  auto operator co_await() const { return Awaiter{*this, {}}; }

 private:
  struct Awaiter {
    bool await_ready() const { return Awaited.IsDone(); }
    T await_resume() const { return Awaited.Result(); }

    template <std::derived_from<Flow> P>
    void await_suspend(std::coroutine_handle<P> handle) {
      Flow& flow = handle.promise();
      WakeUp = Awaited.State().Finished.Listen([&flow] { flow.Resume(); });
      flow.Suspend(handle);
    }

    Task Awaited;
    Subscription WakeUp;
  };
};

/// A task that is ended by hand. Copies share the task. Only the first outcome counts, and it resumes the waiters
/// inside the call that sets it.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsDone() const { return _state->IsDone(); }

  bool SetResult(typename detail::TypedTaskState<T>::Stored value) const { return _state->SetValue(std::move(value)); }
  bool SetResult() const
    requires std::is_void_v<T>
  {
    return _state->Succeed();
  }
  bool SetException(std::exception_ptr failure) const { return _state->Fail(std::move(failure)); }
  bool SetCanceled() const { return _state->Cancel(); }

 private:
  std::shared_ptr<detail::TypedTaskState<T>> _state = std::make_shared<detail::TypedTaskState<T>>();
};

/// A task that has already succeeded with `value`.
template <class T>
Task<T> FromResult(T value) {
  const TaskSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}

namespace detail {

/// Ends a coroutine's task when the coroutine goes. As the promise's first base it is destroyed last, so the waiters
/// resume only after the flow has left its owner.
template <class T>
struct Outcome {
  ~Outcome() {
    if (Failure) {
      State->Fail(std::move(Failure));
    } else if (State->Value) {
      State->Succeed();
    } else {
      State->Cancel();
    }
  }

  std::shared_ptr<TypedTaskState<T>> State = std::make_shared<TypedTaskState<T>>();
  std::exception_ptr Failure;
};

template <class T>
struct Returning : Outcome<T> {
  void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Outcome<void> {
  void return_void() { State->Value.emplace(); }
};

template <class T>
class Promise : public Returning<T>, public Flow {
 public:
  Promise() : Flow(nullptr) {}
  /// A member coroutine's promise is given the object first.
  template <std::derived_from<Owner> O, class... Args>
  explicit Promise(const O& owner, const Args&...) : Flow(&owner) {}

  Task<T> get_return_object() { return Task<T>(this->State); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { this->Failure = std::current_exception(); }
};

}  // namespace detail
}  // namespace zelmora::platform
