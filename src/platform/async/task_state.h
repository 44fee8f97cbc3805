#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "platform/async/event.h"

namespace zelmora::platform::detail {

/// How a task ended, shared by whoever ends it and whoever waits for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  /// Logs a failure that nobody has looked at.
  virtual ~TaskState();

  bool IsDone() const { return _done; }
  const std::exception_ptr& Failure() const { return _failure; }
  bool IsCanceled() const;

  /// These three resume the waiters, and answer false when the task had already ended.
  bool Succeed();
  bool Fail(std::exception_ptr failure);
  bool Cancel() { return Fail(std::make_exception_ptr(OperationCanceled())); }

  void MarkObserved() { _observed = true; }
  void RethrowFailure();

  /// Keeps a timer, a subscription or the like until the task ends or nobody holds it any more.
  template <class Resource>
  void Keep(Resource resource) {
    if (!_done) _kept.push_back(std::make_shared<Resource>(std::move(resource)));
  }

  Event<> Finished;

 private:
  bool _done = false;
  bool _observed = false;
  std::exception_ptr _failure;
  std::vector<std::shared_ptr<void>> _kept;
};

template <class T>
struct TypedTaskState : TaskState {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  bool SetValue(Stored value) {
    if (IsDone()) return false;
    Value.emplace(std::move(value));
    return Succeed();
  }

  /// A value that can be copied serves any number of waiters; any other goes to the first.
  T Result() {
    RethrowFailure();
    if constexpr (std::is_copy_constructible_v<T>) {
      return *Value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*Value);
    }
  }

  std::optional<Stored> Value;
};

}  // namespace zelmora::platform::detail
