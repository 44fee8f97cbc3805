/*
 * Queues whoever asks for a taken lock and, when a guard goes, hands the lock straight to the
 * oldest one still waiting; Locked stays true throughout, so no newcomer can slip in between.
 */
#include "platform/async/async_lock.h"

#include <deque>

#include "platform/async/wait.h"

namespace zelmora::platform {

struct AsyncLock::Queue {
  bool Locked = false;
  // Weak, so that queueing does not keep an abandoned wait alive.
  std::deque<std::weak_ptr<detail::TypedTaskState<Guard>>> Waiters;
};

AsyncLock::AsyncLock() : _queue(std::make_shared<Queue>()) {}

Task<AsyncLock::Guard> AsyncLock::Acquire(const CancellationToken& cancel) {
  const auto state = detail::StartWait<Guard>(cancel);
  if (IsLocked()) {
    _queue->Waiters.push_back(state);
  } else {
    state->SetValue(TryAcquire());
  }
  return Task<Guard>(state);
}

AsyncLock::Guard AsyncLock::TryAcquire() {
  if (std::exchange(_queue->Locked, true)) return nullptr;
  // The deleter shares ownership of the queue, so a guard may outlive its AsyncLock.
  return Guard(_queue.get(), {_queue});
}

bool AsyncLock::IsLocked() const {
  return _queue->Locked;
}

void AsyncLock::Release::operator()(Queue* queue) const {
  while (!queue->Waiters.empty()) {
    const auto waiter = queue->Waiters.front().lock();
    queue->Waiters.pop_front();
    if (!waiter || waiter->IsDone()) continue;
    waiter->SetValue(Guard(queue, {Held}));
    return;
  }
  queue->Locked = false;
}

}  // namespace zelmora::platform
