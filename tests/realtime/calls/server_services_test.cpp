/*
 * Plays the server's side of the event socket and checks what ServerServices sends and how it
 * matches answers to waiting calls. An answer carries a method number but no call id, which is why
 * calls of one method go out one at a time. Requests() shows what was sent, Answer() replies, and
 * the time-outs run on the test's clock. The shop handler is tested on top of the same calls.
 */
#include "realtime/calls/server_services.h"

#include "platform/net/reachability.h"
#include "realtime/access/data_access.h"
#include "realtime/event_socket_test.h"

namespace zelmora::realtime {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class SocketCalls : public test::EventSocketTest {
 protected:
  // Data goes in as raw JSON, so a string needs its own quotes. All three values are passed to one
  // arg() call, so a percent sign in the data isn't taken for a placeholder.
  void Answer(int method, const QString& data, const QString& error = {}) {
    Say({uR"(Iu1;{"Type":%1,"Data":%2,"Error":"%3"})"_s.arg(QString::number(method), data, error)});
  }

  /// The calls that have reached the server, without the pings.
  QStringList Requests() {
    // Taking empties the server's list, so each call returns only what has arrived since the last
    // one.
    Settle();
    return Server.Take().filter("Iu1;");
  }

  Owned<ServerServices> Calls = MakeOwned<ServerServices>(Socket.get());
};

TEST_F(SocketCalls, EachOperationNamesItsServiceMethodAndData) {
  const records::IAPBuyRequest purchase;
  // Each row holds the call, its service number, its method number and the expected data. The
  // methods all differ, so no call has to wait for another. The large group id is 2^53 + 1, which
  // a double can't hold, so it shows that ids are written as integers.
  const std::tuple<AnyTask, int, int, QString> operations[]{
      {Calls->GetUserLLBRanking(), 0, 1, R"("")"},
      {Calls->ClaimReward(), 0, 2, R"("")"},
      {Calls->ClaimCelebration({9'007'199'254'740'993}), 1, 3, R"({"groupId":9007199254740993})"},
      {Calls->GetPackages("u1"), 2, 4, R"("u1")"},
      {Calls->VerifyPurchase(purchase), 2, 5, ToJsonText(purchase)},
      {Calls->JoinLiveOps(7), 3, 6, "7"},
      {Calls->ClaimLiveOpsPrize(8), 3, 7, "8"},
      {Calls->GetActiveLiveOps("u1"), 3, 8, R"("u1")"},
      {Calls->GetLiveOps(9), 3, 9, "9"},
      {Calls->UpdateFCMTokenService("push"), 4, 10, R"("push")"},
      {Calls->UpdateTutorialDialogStep(records::TutorialDialogPageStep::Dealer, records::TutorialAction::Back), 5, 11,
       uR"({"AppVersion":%1,"Action":1,"Step":7})"_s.arg(ToJsonText(QCoreApplication::applicationVersion()))},
      {Calls->CreateOfflineGameMode(3), 6, 12, "3"},
      {Calls->ResumeOfflineHokmRoomDTO("u1"), 6, 13, R"("u1")"},
  };
  QStringList sent = Requests();
  ASSERT_EQ(sent.size(), std::ssize(operations));
  for (const auto& [call, service, method, data] : operations) {
    EXPECT_EQ(sent.takeFirst(),
              uR"(Iu1;{"ServiceType":%1,"Method":%2,"Data":%3})"_s.arg(service).arg(method).arg(data));
    EXPECT_FALSE(call.IsDone());
    // Even null data ends the call, and only the call of this method.
    Answer(method, "null");
    EXPECT_TRUE(call.IsDone());
  }
}

TEST_F(SocketCalls, ReadsDataAsItIsOrOutOfAStringAndKeepsTheServersError) {
  // The same object, once as plain JSON and once as JSON text inside a string.
  for (const char* data : {R"({"Tracker":"t"})", R"("{\"Tracker\":\"t\"}")"}) {
    const auto call = Calls->CreateOfflineGameMode(3);
    Answer(12, data);
    EXPECT_FALSE(Await(call).HasError());
    EXPECT_EQ(call.Result().Data.value().Tracker, "t");
  }
  const auto refused = Calls->CreateOfflineGameMode(3);
  Answer(12, R"("")", "NoCoins");
  EXPECT_EQ(Await(refused).Error, "NoCoins");
  EXPECT_FALSE(refused.Result().Data);
}

TEST_F(SocketCalls, WithoutAReadableAnswerACallTimesOutAtTenSeconds) {
  const test::ExpectedWarnings warnings("An answer was dropped");
  const Duration asked = Time.Elapsed();
  const auto call = Calls->GetPackages("u1");
  // A number is no list of packages, and nobody waits for method 5. Neither answer may end the
  // call.
  Answer(4, "17");
  Answer(5, "[]");
  EXPECT_EQ(Await(call).Error, "TimeOut");
  EXPECT_EQ(Time.Elapsed() - asked, 10s);
  // Too late: the result of a timed-out call stays as it is.
  Answer(4, "[]");
  EXPECT_FALSE(call.Result().Data);
}

TEST_F(SocketCalls, OfflineNothingIsSent) {
  const ReachabilityOverride offline(false);
  // The result is there without waiting, and a missing socket gives the same error.
  EXPECT_EQ(Calls->ClaimReward().Result().Error, "EventSocketNotConnected");
  EXPECT_TRUE(ServerServices(nullptr).ClaimReward().Result().IsEventSocketNotConnected());
  EXPECT_THAT(Requests(), ElementsAre());
}

TEST_F(SocketCalls, ASecondCallOfAMethodWaitsItsTurnAndGetsItsOwnAnswer) {
  const auto first = Calls->ClaimLiveOpsPrize(1);
  const auto second = Calls->ClaimLiveOpsPrize(2);
  EXPECT_THAT(Requests(), SizeIs(1));
  Answer(7, "[{}]");
  // This is the second call, sent only after the first had its answer.
  EXPECT_THAT(Requests(), SizeIs(1));
  Answer(7, "[{},{}]");
  EXPECT_THAT(Await(first).Data.value(), SizeIs(1));
  EXPECT_THAT(Await(second).Data.value(), SizeIs(2));
}

TEST_F(SocketCalls, ACallWhoseTurnNeverComesIsNeverSent) {
  const auto first = Calls->ClaimLiveOpsPrize(1);
  const auto second = Calls->ClaimLiveOpsPrize(2);
  // The second call's ten seconds include its time in the queue, so it ends without having been
  // sent.
  Advance(10s);
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result().Error, "TimeOut");
  EXPECT_THAT(Requests(), SizeIs(1));

  Say({"O"});
  const auto third = Calls->ClaimLiveOpsPrize(3);
  Answer(7, "[]");
  EXPECT_FALSE(Await(third).HasError()) << "a call that gave up keeps nobody waiting";
}

TEST_F(SocketCalls, TheShopFetchesOnceAMinuteAndKeepsItsListOnFailure) {
  ShopAccessHandler shop(*Calls, "u1");
  // Answers only if a request really went out; otherwise the size returned is that of the list the
  // shop already had.
  const auto fetch = [&](bool force, const QString& data, const QString& error = {}) {
    Say({"O"});
    const auto packages = shop.GetStorePackages(force);
    if (!Requests().empty()) Answer(4, data, error);
    return Await(packages).size();
  };

  const auto running = shop.GetStorePackages();
  // While a fetch is running, even a forced call returns at once with the current, still empty
  // list and sends nothing.
  EXPECT_THAT(shop.GetStorePackages(true).Result(), SizeIs(0));
  EXPECT_THAT(Requests(), SizeIs(1));
  Answer(4, "[{}]");
  Advance(59s);
  // After 59 s the old list of one is returned; force asks regardless of the time.
  EXPECT_EQ(fetch(false, "[{},{}]"), 1);
  EXPECT_EQ(fetch(true, "[{},{}]"), 2);
  Advance(60s);
  EXPECT_EQ(fetch(false, "[]", "Busy"), 2);
  // The failed fetch kept the list of two but didn't start a new minute, so this unforced call
  // asks again at once.
  EXPECT_EQ(fetch(false, "[{},{},{}]"), 3);
}

}  // namespace
}  // namespace zelmora::realtime
