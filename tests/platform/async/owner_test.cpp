/*
 * Steps the test loop's clock by hand to check what becomes of flows, listeners and timers when
 * the object they belong to ends. Resetting an Owned handle cancels the object's token and empties
 * weak references at once, but the object is freed later, after its running flows have ended.
 * Deleting an owner held by a plain unique_ptr destroys it on the spot and cancels its flows.
 */
#include "platform/async/owner.h"

#include "platform/async/wait.h"
#include "support/loop_test.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;
using Owners = LoopTest;

class Worker : public Owner {
 public:
  explicit Worker(bool* freed = nullptr) : _freed(freed) {}
  ~Worker() override {
    if (_freed) *_freed = true;
  }

  // The increment touches the object after the wait, so the object must outlive the flow; a fresh
  // Worker gives 1.
  Task<int> CountAfter(Duration delay) {
    co_await Delay(delay);
    co_return ++Count;
  }

  // While Count stays 0 both the poll and the hour's delay are pending, which is what deletion has
  // to clear away.
  Task<> WaitForCount() {
    co_await WhenAny(WaitUntil([this] { return Count > 0; }), Delay(1h));
  }

  // Count is written after the dispatch, so a listener that releases this object must not free it
  // before the method returns.
  void Announce() {
    Announced.Dispatch(Count);
    ++Count;
  }

  void Note(int value) { Count = value; }

  /// Deletes its own object outright part way, as a list deletes the row whose tap asked it to go.
  Task<> DeleteSelfThenWait(std::unique_ptr<Worker>* self, std::vector<QString>* steps) {
    steps->push_back(u"deleting"_s);
    self->reset();
    steps->push_back(u"deleted"_s);  // nothing of the object is touched from here on
    co_await Delay(1s);
    steps->push_back(u"resumed"_s);
  }

  Event<int> Announced;
  int Count = 0;

 private:
  bool* _freed;
};

TEST_F(Owners, AReleasedObjectStaysUntilItsLastFlowHasEnded) {
  bool freed = false;
  auto worker = MakeOwned<Worker>(&freed);
  const Ref<Worker> weak = worker.get();
  const auto token = worker->Token();
  const auto flow = worker->CountAfter(1s);

  worker.reset();
  EXPECT_FALSE(weak);
  EXPECT_TRUE(token.IsCancellationRequested());
  // The delay takes no token, so the cancelled token does not cut the flow short, and at 900 ms it
  // still needs the object.
  Advance(900ms);
  EXPECT_FALSE(freed);

  EXPECT_EQ(Await(flow), 1);
  Advance(20ms);
  EXPECT_TRUE(freed);
}

TEST_F(Owners, AnObjectMayBeReleasedInsideItsOwnEvent) {
  bool freed = false;
  auto worker = MakeOwned<Worker>(&freed);
  const auto subscription = worker->Announced.Listen([&](int) { worker.reset(); });
  worker->Announce();
  EXPECT_FALSE(freed);
  Advance(20ms);
  EXPECT_TRUE(freed);
}

TEST_F(Owners, DeletingAnOwnerDropsItsFlowsAndWhatTheyPoll) {
  auto worker = std::make_unique<Worker>();
  const auto counting = worker->CountAfter(1s);
  const auto polling = worker->WaitForCount();
  worker.reset();
  EXPECT_TRUE(counting.IsCanceled());
  EXPECT_TRUE(polling.IsCanceled());
  Advance(2s);
  EXPECT_EQ(Time.NextDue(), std::nullopt);
}

TEST_F(Owners, AnOwnerDeletedWhileItsOwnFlowRunsEndsThatFlowAtItsNextWait) {
  auto worker = std::make_unique<Worker>();
  std::vector<QString> steps;
  // The flow runs inside this call up to its first wait, so the worker is already gone when the
  // call returns.
  const auto flow = worker->DeleteSelfThenWait(&worker, &steps);
  EXPECT_FALSE(worker);
  EXPECT_TRUE(flow.IsCanceled());
  Advance(2s);
  EXPECT_THAT(steps, ElementsAre(u"deleting"_s, u"deleted"_s));
  EXPECT_EQ(Time.NextDue(), std::nullopt);
}

TEST_F(Owners, AHeldSubscriptionEndsWhenItsOwnerIsDestroyedAndNotOnlyWhenItIsFreed) {
  struct Counter : Owner {
    Subscription Listening;
  };
  Event<int> pushes;
  std::vector<int> heard;
  auto counter = MakeOwned<Counter>();
  counter->Listening = pushes.Listen(counter.get(), [&](int value) { heard.push_back(value); });
  pushes.Dispatch(1);
  counter.reset();
  pushes.Dispatch(2);
  Advance(20ms);
  pushes.Dispatch(3);
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_FALSE(pushes.HasListeners());
}

TEST_F(Owners, ADispatchSkipsTheDeadAndTheNewAndSurvivesAFailure) {
  const ExpectedWarnings warnings(u"broken"_s);
  Event<int> event;
  Worker first;
  auto doomed = std::make_unique<Worker>();
  std::vector<int> calls;
  event.Subscribe(&first, [&](int) {
    doomed.reset();
    event.Subscribe(&first, [&](int) { calls.push_back(-1); });
    throw std::runtime_error("broken");
  });
  event.Subscribe(doomed.get(), &Worker::Note);
  event.Subscribe(&first, [&](int value) { calls.push_back(value); });

  // Only the third listener records the 3: the first deletes the second's owner, adds a listener
  // that must wait for a later dispatch, and throws. Unsubscribe then removes the added one too,
  // so 4 reaches nobody.
  event.Dispatch(3);
  event.Unsubscribe(&first);
  event.Dispatch(4);
  EXPECT_THAT(calls, ElementsAre(3));
  EXPECT_EQ(warnings.Count(), 1);
}

TEST_F(Owners, AListenerEndedDuringADispatchIsSkippedAtOnceWhicheverWayItEnded) {
  struct Ending {
    const char* way;
    std::function<void(Event<int>&, Owned<Worker>&, Subscription&)> end;
  };
  const std::vector<Ending> ways{
      {"Unsubscribe", [](Event<int>& event, Owned<Worker>& ear, Subscription&) { event.Unsubscribe(ear.get()); }},
      {"dropping the subscription", [](Event<int>&, Owned<Worker>&, Subscription& held) { held = {}; }},
      {"releasing the owner", [](Event<int>&, Owned<Worker>& ear, Subscription&) { ear.reset(); }},
      {"Clear", [](Event<int>& event, Owned<Worker>&, Subscription&) { event.Clear(); }},
  };
  for (const Ending& way : ways) {
    SCOPED_TRACE(way.way);
    Event<int> event;
    auto ear = MakeOwned<Worker>();
    Subscription held;
    std::vector<int> heard;
    Worker ender;
    // Subscribed first, so the ending happens before either of the ear's listeners has been
    // called.
    event.Subscribe(&ender, [&](int) { way.end(event, ear, held); });
    held = event.Listen(ear.get(), [&](int value) { heard.push_back(value); });
    event.Subscribe(ear.get(), [&](int value) { heard.push_back(-value); });
    event.Dispatch(1);
    event.Dispatch(2);
    // The subscription covers just the listener that Listen made; the one from Subscribe goes on
    // and records -1 and -2.
    EXPECT_THAT(heard, testing::Conditional(std::string_view(way.way) == "dropping the subscription",
                                            ElementsAre(-1, -2), testing::IsEmpty()));
  }
}

TEST_F(Owners, ListenersThatComeAndGoLeaveNoMoreThanTwiceTheLiveOnesBehind) {
  Event<int> event;
  const auto captured = std::make_shared<int>();
  std::vector<std::unique_ptr<Worker>> live;
  int calls = 0;
  for (int round = 0; round < 10'000; ++round) {
    // A row that is made and dropped again at once, as a list that is filled over and over makes them.
    Worker passing;
    event.Subscribe(&passing, [captured](int) {});
    if (round % 100 == 0) event.Subscribe(live.emplace_back(std::make_unique<Worker>()).get(), [&](int) { ++calls; });
  }
  // Rounds 0, 100 and so on up to 9900 keep a listener, so 100 are live and at most 1 + 200 + 8 =
  // 209 references may remain.
  EXPECT_LE(captured.use_count(), 1 + 2 * std::ssize(live) + 8);
  event.Dispatch(1);
  EXPECT_EQ(calls, 100);
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Owners, ATimerMayReplaceItselfAndABadPeriodDoesNotSpin) {
  int ticks = 0;
  Timer timer;
  timer = Time.Every(-5ms, [&] {
    if (++ticks == 3) timer = Time.After(1s, [&] { ticks = 100; });
  });
  Time.Advance(1s);
  EXPECT_EQ(ticks, 3);
  // The replacement falls due one second after the third tick; firing between 1 s and 1.003 s
  // means the three ticks took no more than 3 ms.
  Time.Advance(3ms);
  EXPECT_EQ(ticks, 100);
  EXPECT_FALSE(timer.IsActive());
}

}  // namespace
}  // namespace zelmora::test
