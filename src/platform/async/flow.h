#pragma once

#include <coroutine>
#include <functional>
#include <list>
#include <memory>

#include "platform/async/owner.h"

namespace zelmora::platform {

/// A coroutine that has not finished yet, and the owner that it belongs to, if any. The base of `Task`'s promise.
class Flow {
 public:
  Flow(const Flow&) = delete;
  Flow& operator=(const Flow&) = delete;

  /// Destroys the chosen flows without resuming any of them; whoever else awaited them sees a cancellation. A flow that
  /// is running right now goes when it next waits.
  static void Drop(const std::function<bool(const Lifetime*)>& isChosen);
  /// As `Drop`, for the flows of one owner, without a walk over all the others.
  static void DropFlowsOf(Lifetime& lifetime);

  void Suspend(std::coroutine_handle<> handle);
  void Resume();

 protected:
  explicit Flow(const Owner* owner);
  ~Flow();

 private:
  /// Destroys the dropped flows of the list that wait, until none is left.
  static void DestroyDropped(const std::list<Flow*>& flows);

  std::shared_ptr<Lifetime> _lifetime;
  std::list<Flow*>::iterator _place;
  /// Its place among the flows of its owner, if it has one.
  std::list<Flow*>::iterator _ownPlace;
  std::coroutine_handle<> _suspended;
  bool _dropped = false;
};

}  // namespace zelmora::platform
