#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/async/frame_loop.h"
#include "platform/async/task.h"
#include "platform/time/clock.h"
#include "support/printers.h"
#include "support/warnings.h"

namespace zelmora::test {

/// A test with a frame loop on a hand-stepped clock. The clock stands still while anything is in transit on a socket,
/// so nothing depends on the speed of the machine.
class LoopTest : public testing::Test {
 public:
  explicit LoopTest(int frameRateLimit = FrameLoop::HighestFrameRate) : Frames(Time, frameRateLimit) {}

  /// Delivers Qt's events, sockets included, until nothing is left to deliver. No time passes.
  void Settle();
  /// Lets time pass, and settles after every timer on the way.
  void Advance(Duration duration);
  /// Lets time pass until `condition` holds. False when it still does not after `limit`.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, Duration limit = 60s);

  /// Lets time pass until `task` has ended, and gives its result or throws its failure.
  template <class T>
  T Await(Task<T> task, Duration limit = 60s) {
    if (!AdvanceUntil([&] { return task.IsDone(); }, limit)) throw std::runtime_error("The task did not end in time.");
    return task.Result();
  }

  ManualClock Time;
  FrameLoop Frames;

 protected:
  /// Whether a request is on its way that `Settle` must wait for. HTTP travels on a thread of Qt's, so a fixture with a
  /// server answers: the client has more requests under way than the server is holding on purpose.
  virtual bool IsInTransit() { return false; }
  /// Called after each step of the clock.
  virtual void OnTimePassed() {}
  /// The longest step that the clock may take at once.
  virtual Duration LongestStep() { return 1s; }

 private:
  void Step(Duration end);
};

}  // namespace zelmora::test
