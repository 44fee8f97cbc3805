/*
 * Steps tweens and sequences frame by frame and compares positions, callbacks and the state of
 * awaited tasks with values worked out by hand. A tween is set up through Animate, moves only when
 * Advance lets frames pass or a Seek or Complete moves it, and can be awaited as a Task. Most
 * tests use the linear SlideTo, where the share of the time passed is also the share of the way.
 */
#include "platform/tween/animate.h"
#include "support/geometry.h"
#include "support/loop_test.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;

/// Frames fall on every 20 ms.
class TweenTest : public LoopTest {
 protected:
  TweenTest() : LoopTest(50) { Item.setParentItem(&World); }

  double X() { return Transform(&Item).LocalPosition().x(); }
  Tween SlideTo(double x, TweenTime duration) { return Animate(&Item).MoveLocalXTo(x, duration).SetEase(Ease::Linear); }
  std::function<void()> Note(std::string what) {
    return [this, what] { Notes.push_back(what); };
  }

  // Declared before Item, so that the child goes first on destruction.
  QQuickItem World;
  QQuickItem Item;
  std::vector<std::string> Notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndThenAsksForNoFrames) {
  const Task<> done =
      Animate(&Item).MoveLocalXTo(200, 200ms).SetDelay(100ms).OnStart(Note("start")).OnComplete(Note("end"));
  Advance(80ms);
  // Still inside the delay, so the tween must take 100 as its start, not the 0 from when it was
  // made.
  Transform(&Item).SetLocalPosition({100, 0});
  EXPECT_TRUE(Notes.empty());
  Advance(120ms);
  // Half of the duration has passed, and the default easing has covered three quarters of the way:
  // 100 + 0.75 * 100.
  EXPECT_DOUBLE_EQ(X(), 175);
  EXPECT_FALSE(done.IsDone());
  Advance(100ms);
  EXPECT_EQ(X(), 200);
  EXPECT_TRUE(done.IsSucceeded());
  EXPECT_THAT(Notes, ElementsAre("start", "end"));
  // Nothing may stay scheduled once the last tween is over.
  EXPECT_EQ(Time.NextDue(), std::nullopt);
}

TEST_F(TweenTest, FromShowsAtOnceAndOddDurationsEndInTheNextFrame) {
  for (const double seconds : {0.0, -3.0, std::nan("")}) {
    Animate(&Item).ScaleTo(2, TweenTime(seconds)).From({0, 1});
    // Checked before any frame has run: From() sets the start value by itself.
    EXPECT_EQ(Transform(&Item).Scale(), Scale2D(0, 1));
    Advance(20ms);
    EXPECT_EQ(Transform(&Item).Scale(), Scale2D(2));
  }
}

TEST_F(TweenTest, EveryWayOfEndingResumesTheWaiter) {
  struct Case {
    void (Animate::*End)() const;
    double X;
    std::size_t Callbacks;
  };
  // Kill leaves the item at 40 and skips OnComplete; Complete jumps to 100 and calls it. The
  // waiter succeeds in both cases, before another frame runs, and the later second shows that
  // nothing moves on.
  for (const auto& [end, x, callbacks] : {Case{&Animate::Kill, 40, 0}, Case{&Animate::Complete, 100, 1}}) {
    Notes.clear();
    const Task<> done = SlideTo(100, 100ms).From(0).OnComplete(Note("end"));
    Advance(40ms);
    (Animate(&Item).*end)();
    EXPECT_TRUE(done.IsSucceeded());
    Advance(1s);
    EXPECT_DOUBLE_EQ(X(), x);
    EXPECT_EQ(Notes.size(), callbacks);
  }
}

TEST_F(TweenTest, ACancelledWaitKillsTheTweenAndThrows) {
  const CancellationSource source;
  const Task<> done = SlideTo(100, 100ms).AsTask(source.Token());
  source.Cancel();
  // Unlike Kill, cancelling through the token makes the task canceled instead of succeeded.
  EXPECT_TRUE(done.IsCanceled());
  EXPECT_FALSE(Animate(&Item).IsRunning());
}

TEST_F(TweenTest, DiesWithItsTargetOrTheTargetsOwner) {
  struct OwningItem : QQuickItem, Owner {};
  OwningItem owner;
  auto deleted = std::make_unique<QQuickItem>();
  // The endless fade would keep WhenAll waiting forever if it outlived its item. The sequence
  // belongs to Item, so it only loses the dead step and still reaches its callback, while the
  // owner's end silences "owned".
  const Task<> done =
      WhenAll(Animate(new QQuickItem(&owner)).FadeTo(0, 1s).OnComplete(Note("owned")),
              Animate(deleted.get()).FadeTo(0, 1s).SetLoops(Forever),
              Sequence(&Item).Append(Animate(deleted.get()).FadeTo(0, 20ms)).AppendCallback(Note("on")));
  owner.GetLifetime()->End();
  deleted.reset();
  Advance(20ms);
  EXPECT_TRUE(done.IsSucceeded());
  EXPECT_THAT(Notes, ElementsAre("on"));
}

TEST_F(TweenTest, LoopsRestartOrTurnBackAndSurviveASeek) {
  SlideTo(100, 100ms).SetLoops(2, Loop::Yoyo);
  Advance(120ms);
  // 20 ms into the way back.
  EXPECT_DOUBLE_EQ(X(), 80);
  Advance(1s);
  EXPECT_EQ(X(), 0);

  const Tween endless = SlideTo(100, 100ms).SetLoops(Forever);
  // A whole day is a multiple of the 100 ms loop, so 30 ms remain.
  endless.Seek(24h + 30ms);
  EXPECT_DOUBLE_EQ(X(), 30);
  // An endless tween has no end to jump to and keeps running: 30 + 80 = 110 ms, which is 10 into
  // the next loop.
  endless.Complete();
  Advance(80ms);
  EXPECT_DOUBLE_EQ(X(), 10);
}

TEST_F(TweenTest, TurnsTheShortestWayUnlessToldOtherwise) {
  Animate(&Item).RotateLocalTo(350, 200ms).SetEase(Ease::Linear);
  Advance(100ms);
  // From 0 to 350 the short way is -10, half of it -5. The remainder makes 355 and -5 compare as
  // equal.
  EXPECT_DOUBLE_EQ(std::remainder(Transform(&Item).LocalRotation(), 360), -5);
  Animate(&Item).Kill();
  Animate(&Item).RotateLocalTo(360, 200ms, Turn::Full).From(0).SetEase(Ease::Linear);
  Advance(100ms);
  EXPECT_DOUBLE_EQ(Transform(&Item).LocalRotation(), 180);
}

TEST_F(TweenTest, FollowsAPathAtOneSpeed) {
  // The way is 300 + 0 + 100 long, one unit per millisecond, so 340 ms lead 40 up the last leg.
  // The repeated point makes a leg without length, which must not divide by zero.
  Animate(&Item).MoveAlong({{300, 0}, {300, 0}, {300, 100}}, 400ms).SetEase(Ease::Linear);
  Advance(340ms);
  EXPECT_THAT(Transform(&Item).WorldPosition(), IsNear(300, 40));
}

TEST_F(TweenTest, PunchesAndShakesStayInBoundsAndEndWhereTheyBegan) {
  const Transform transform(&Item);
  double farthest = 0;
  double largest = 0;
  Animate(&Item).ShakePosition(10, 1s).OnUpdate(
      [&] { farthest = std::max(farthest, QLineF({}, transform.Offset()).length()); });
  Animate(&Item).PunchScale(0.2, 200ms).OnUpdate([&] { largest = std::max(largest, transform.Scale().X); });
  Advance(1s);
  EXPECT_NEAR(farthest, 10, 0.01);
  EXPECT_DOUBLE_EQ(largest, 1.2);
  // Compared exactly, so that repeated effects can't let an item drift.
  EXPECT_EQ(transform.Offset(), QPointF());
  EXPECT_EQ(transform.Scale(), Scale2D(1));
}

TEST_F(TweenTest, AnOvershootingColourStaysValid) {
  Item.setProperty("color", QColor(Qt::black));
  Animate(&Item).ColorTo(Qt::red, 100ms).SetEase(Ease::OutBack);
  // OutBack is past its target here, so the red channel has to be held at its maximum.
  Advance(60ms);
  EXPECT_EQ(Item.property("color").value<QColor>(), QColor(Qt::red));
}

TEST_F(TweenTest, ASequenceLaysOutItsStepsAndEachStartsWhereTheLastEnded) {
  // The pause fills 0 to 100 ms, the slide 100 to 200, and the joined fade starts with the slide
  // but waits until 200, ending at 300. The last slide then runs to 400.
  const Sequence sequence = Sequence(&World)
                                .AppendInterval(100ms)
                                .Append(SlideTo(100, 100ms))
                                .Join(Animate(&Item).FadeTo(0, 100ms).SetDelay(100ms))
                                .AppendCallback(Note("faded"))
                                .Append(SlideTo(300, 100ms))
                                .InsertCallback(0ms, Note("first"));
  EXPECT_EQ(sequence.Length(), 400ms);
  sequence.Seek(350ms);
  // Half way from 100 to 300: the second slide starts where the first one ended, not where the
  // item stood when it was built.
  EXPECT_DOUBLE_EQ(X(), 200);
  EXPECT_EQ(Item.opacity(), 0);
  Await<void>(sequence);
  EXPECT_EQ(X(), 300);
  EXPECT_THAT(Notes, ElementsAre("first", "faded"));
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsNestedStepsAndCallbacks) {
  Sequence(&World)
      .AppendCallback(Note("begin"))
      .AppendInterval(30ms)
      .Append(Sequence(&World).Append(SlideTo(80, 80ms)).AppendCallback(Note("end")))
      .SetLoops(2);
  // One pass takes 30 + 80 = 110 ms, so this is 10 ms into the second pause, with the slide wound
  // back to 0.
  Advance(120ms);
  EXPECT_EQ(X(), 0);
  Advance(60ms);
  // At 180 ms the second pass is 70 ms old, and 40 of them belong to the slide.
  EXPECT_DOUBLE_EQ(X(), 40);
  Advance(1s);
  EXPECT_THAT(Notes, ElementsAre("begin", "end", "begin", "end"));
}

TEST_F(TweenTest, ACallbackMayKillOrCompleteItsOwnSequence) {
  const Sequence killed(&World);
  // The second callback is due at the same moment, yet must not run once the first has killed the
  // sequence.
  killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note("never")).OnComplete(Note("never"));
  const Sequence completed(&World);
  // Completing from inside a callback jumps the slide to 50 and must not report the end twice.
  completed.AppendCallback([&] { completed.Complete(); }).Append(SlideTo(50, 1s)).OnComplete(Note("once"));
  Advance(20ms);
  EXPECT_EQ(X(), 50);
  EXPECT_THAT(Notes, ElementsAre("once"));
}

}  // namespace
}  // namespace zelmora::test
