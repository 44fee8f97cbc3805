/*
 * Runs coroutine tasks on the test loop, where time moves in steps that the test chooses, to pin
 * down when they resume, fail or are cancelled. Small coroutines supply a value, a failure or a
 * held lock. The last tests turn to the frame loop, which runs frames while something asks for
 * them and none while it is held.
 */
#include "platform/async/task.h"

#include "platform/async/async_lock.h"
#include "platform/async/wait.h"
#include "support/loop_test.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;
using Tasks = LoopTest;
using Log = std::vector<int>;

Task<int> After(Duration delay, int value, CancellationToken cancel = {}) {
  co_await Delay(delay, cancel);
  co_return value;
}

Task<> FailAfter(Duration delay) {
  co_await Delay(delay);
  throw std::runtime_error("broken");
}

// The guard lives until the coroutine ends, so the lock is held for the whole second; a caller
// cancelled while it queues never reaches the log.
Task<> HoldLock(AsyncLock* lock, Log* log, int id, CancellationToken cancel = {}) {
  const auto guard = co_await lock->Acquire(cancel);
  log->push_back(id);
  co_await Delay(1s);
}

TEST_F(Tasks, AZeroDelayDoesNotSuspendAndALongOneEndsOnTime) {
  EXPECT_EQ(After(0ms, 7).Result(), 7);

  const auto month = After(std::chrono::days(30), 1);
  Time.Advance(std::chrono::days(30) - 1ms);
  EXPECT_FALSE(month.IsDone());
  Time.Advance(1ms);
  EXPECT_TRUE(month.IsSucceeded());
}

TEST_F(Tasks, CancellingResumesTheWaiterInsideTheCall) {
  const CancellationSource source;
  const auto direct = After(1s, 1, source.Token());
  // The linked source is a temporary, gone when this line ends, yet cancelling its parent must
  // still reach the wait.
  const auto linked = After(1s, 2, CancellationSource(source.Token()).Token());
  source.Cancel();
  EXPECT_TRUE(direct.IsCanceled());
  EXPECT_TRUE(linked.IsCanceled());
  // A token already cancelled wins over a zero delay, which would otherwise finish normally.
  EXPECT_TRUE(After(0ms, 3, source.Token()).IsCanceled());
  EXPECT_EQ(Time.NextDue(), std::nullopt);
}

TEST_F(Tasks, OnlyAFailureThatNobodyAwaitsIsLogged) {
  const ExpectedWarnings warnings(u"broken"_s);
  EXPECT_THROW(Await(FailAfter(1s)), std::runtime_error);
  EXPECT_EQ(warnings.Count(), 0);

  FailAfter(1s);
  Advance(1s);
  EXPECT_EQ(warnings.Count(), 1);
}

TEST_F(Tasks, FirstOfAndAllOf) {
  // WhenAny gives the index of the task that ends first, here 1 for the one-second delay.
  EXPECT_EQ(Await(WhenAny(After(2s, 0), Delay(1s))), 1);

  const auto all = WhenAll(FailAfter(1s), After(3s, 0));
  // The failure comes at 1 s, but WhenAll waits for the other task until 3 s before it throws.
  Advance(2s);
  EXPECT_FALSE(all.IsDone());
  EXPECT_THROW(Await(all), std::runtime_error);
  EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsSucceeded());
}

TEST_F(Tasks, AnOutsideCancellationEndsTheWaitButNotTheWork) {
  const CancellationSource source;
  const auto work = After(2s, 5);
  const auto wait = WithCancellation(work, source.Token());
  EXPECT_EQ(Await(WithCancellation(After(1s, 4), source.Token())), 4);
  source.Cancel();
  EXPECT_TRUE(SuppressCancellation(wait).Result());
  EXPECT_EQ(Await(work), 5);
}

TEST_F(Tasks, TheLockServesInOrderAndSkipsWhoeverGaveUp) {
  AsyncLock lock;
  Log log;
  const CancellationSource impatient;
  HoldLock(&lock, &log, 1);
  HoldLock(&lock, &log, 2, impatient.Token());
  HoldLock(&lock, &log, 3);
  impatient.Cancel();
  EXPECT_THAT(log, ElementsAre(1));
  // Two seconds cover holders 1 and 3 alone; had 2 kept its turn, the lock would still be taken.
  Advance(2s);
  EXPECT_THAT(log, ElementsAre(1, 3));
  EXPECT_FALSE(lock.IsLocked());
}

TEST_F(Tasks, FramesRunOnlyWhileSomethingWaitsForThem) {
  int tests = 0;
  Await(WaitUntil([&] { return ++tests == 4; }));
  // The first test is made before any frame, so four tests need three frames.
  EXPECT_EQ(Frames.FrameCount(), 3);
  Advance(10s);
  EXPECT_EQ(Frames.FrameCount(), 3);
}

TEST_F(Tasks, AHeldLoopRunsNothingUntilReleasedThenCatchesUpAtOnce) {
  constexpr Duration Frame = Duration(1s) / 60;
  Log log;
  int ticks = 0;
  Subscription ticking = Frames.EachFrame([&] { ++ticks; });
  Advance(3 * Frame);
  ASSERT_EQ(ticks, 3);

  Frames.Post([&] { log.push_back(1); });
  Frames.Hold();
  Frames.AtEndOfFrame([&] { log.push_back(2); });
  Advance(5s);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(log.empty());

  Frames.Release();
  Frames.Release();
  EXPECT_TRUE(log.empty()) << "the frame runs from the loop, not inside the call";
  Advance(0s);
  EXPECT_THAT(log, ElementsAre(1, 2));
  // Five seconds of missed beats give one tick, not 300, and the second Release adds none.
  EXPECT_EQ(ticks, 4);
  Advance(Frame);
  EXPECT_EQ(ticks, 5) << "the beat goes on from the caught-up frame";

  // Held from inside a frame, the loop finishes that frame and runs no other.
  Frames.Post([&] { Frames.Hold(); });
  Advance(1s);
  EXPECT_EQ(ticks, 6);
  Frames.Release();
  Advance(0s);
  EXPECT_EQ(ticks, 7);

  ticking = {};
  Advance(1s);
  const auto counted = Frames.FrameCount();
  Frames.Hold();
  Frames.Release();
  Advance(1s);
  EXPECT_EQ(Frames.FrameCount(), counted) << "a release with nothing asked for runs no frame";
}

}  // namespace
}  // namespace zelmora::test
