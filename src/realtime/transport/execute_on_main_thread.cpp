/*
 * Gathers calls in one shared deque that a single posted frame callback owns and drains; the first
 * call posts that callback, later ones only append.
 */
#include "realtime/transport/execute_on_main_thread.h"

#include <deque>

#include "platform/async/frame_loop.h"

namespace zelmora::realtime {
namespace {

using CallQueue = std::deque<std::function<void()>>;

// Owned by the frame that will empty it, so no call outlives its frame loop.
std::weak_ptr<CallQueue> waitingCalls;

void EmptyInNextFrame(std::shared_ptr<CallQueue> calls) {
  FrameLoop::Current().Post([calls = std::move(calls)] {
    while (!calls->empty()) {
      const auto call = std::move(calls->front());
      calls->pop_front();
      try {
        if (call) call();
      } catch (...) {
        // The failed call is already popped, so the next frame goes on with the one after it.
        EmptyInNextFrame(calls);
        throw;
      }
    }
    // The callback may still hold the deque here, and a call added to it after the loop would
    // never run.
    waitingCalls.reset();
  });
}

}  // namespace

void ExecuteOnMainThread(std::function<void()> call) {
  auto calls = waitingCalls.lock();
  if (!calls) {
    waitingCalls = calls = std::make_shared<CallQueue>();
    EmptyInNextFrame(calls);
  }
  calls->push_back(std::move(call));
}

void ExecuteOnMainThread(const Owner* owner, std::function<void()> call) {
  ExecuteOnMainThread([owner = Ref(owner), call = std::move(call)] {
    if (owner) call();
  });
}

}  // namespace zelmora::realtime
