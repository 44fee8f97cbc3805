/*
 * Drives the event socket with texts, closes and cuts from the scripted server and compares what
 * it raises, what it sends and when it tries again. Heard collects the events in order,
 * Server.Take() gives the client's own messages, and Server.Attempts holds the time of each
 * handshake, so pauses can be compared exactly.
 */
#include "platform/net/reachability.h"
#include "realtime/event_socket_test.h"

namespace zelmora::realtime {
namespace {

using testing::ElementsAre;

class EventSocket : public test::EventSocketTest {
 protected:
  void SetUp() override {
    // The base connects before the listeners are added, so the first connect does not show up in
    // Heard.
    EventSocketTest::SetUp();
    Note(Socket->OnConnect, "connect");
    Note(Socket->OnDisconnect, "disconnect");
    Note(Socket->OnAuthorizationFailed, "unauthorized");
  }
};

TEST_F(EventSocket, AnswersEachLetterAndDeliversEventsInOrder) {
  EXPECT_EQ(Server.Handshake.url().path(), "/core/ws/event");
  const test::ExpectedWarnings notPushes("A push was dropped");
  On(Socket->OnEventReceived, [this](const QString& text) { Heard << text; });
  Say({"P", "A17;a", "Ee", "Q9;q", "R8;r", "O", "Iu1;answer", "Z", "Zed"});
  EXPECT_THAT(Server.Take(), ElementsAre("O", "K17", "R9;u1", "Q8;u1"));
  EXPECT_THAT(Heard, ElementsAre("a", "e", "q", "r", "Zed"));
}

TEST_F(EventSocket, RaisesOneTypedEventForEachKindOfPush) {
  EventSocketListeners& pushes = Socket->EventListeners;
  Note(pushes.OnMatchMakingTrakerRecived, "tracker");
  Note(pushes.OnNewInvitationReceived, "invitation");
  Note(pushes.OnInvitationListChanged, "invitations");
  Note(pushes.OnKingOfTheHillStateChangeChange, "hill");
  On(pushes.OnLocalLeaderBoardStateChange, [this](records::BucketStateDto state) { Heard << EnumName(state); });
  Note(pushes.OnCelebrationDataChanged, "celebration");
  Note(pushes.OnLiveOpsLiveDataReceived, "live");
  Note(pushes.OnLiveOpsScoreDataReceived, "score");
  Note(pushes.OnLiveOpsRefundDataReceived, "refund");

  const QStringList payloads{"{}", "{}", "[]", "{}", R"({"State":3})", "[{}]", "[]", "{}", "{}", "{}"};
  // The index is the push type, so the order of the payloads matters. Types 5 and 6 both raise the
  // celebration event, one from a list with an entry and one from an empty list.
  for (int type = 0; type < payloads.size(); ++type) Say({Push(type, payloads[type])});
  EXPECT_THAT(Heard, ElementsAre("tracker", "invitation", "invitations", "hill", "ended", "celebration", "celebration",
                                 "live", "score", "refund"));
}

TEST_F(EventSocket, GarbageBetweenGoodPushesLosesNoneOfThem) {
  const test::ExpectedWarnings warnings;
  Note(Socket->EventListeners.OnMatchMakingTrakerRecived, "tracker");
  Say({Push(0, "{}"), "", "R5", "Stimeout", Push(10, "unread"), Push(0, "[1]"), Push(0, {}), "E{", Push(0, "{}")});
  // SendRaw skips the compression that Send applies. Unlike the bad texts before it, such a
  // message costs the connection, hence the disconnect and connect in Heard.
  Server.SendRaw("\xff\xff\xff");
  Advance(1s);
  Say({Push(0, "{}")});
  EXPECT_THAT(Heard, ElementsAre("tracker", "tracker", "disconnect", "connect", "tracker"));
  EXPECT_EQ(warnings.Count(), 7);
}

struct EventClose {
  QString Reason;
  QStringList Events;
  // Time from the close to the next attempt, or empty if none may follow.
  std::optional<Duration> Pause;
};

class EventCloseReason : public EventSocket, public testing::WithParamInterface<EventClose> {};

TEST_P(EventCloseReason, IsReportedAndDecidesTheNextAttempt) {
  const Duration closed = Time.Elapsed();
  Server.Close(GetParam().Reason);
  Advance(10s);
  // Where no pause is expected, even an explicit request to connect must bring no further attempt
  // or event.
  if (!GetParam().Pause) Await(Socket->EnsureConnected());
  Advance(10s);
  EXPECT_EQ(Heard, GetParam().Events);
  EXPECT_EQ(Server.Attempts.size() > 1 ? std::optional(Server.Attempts[1] - closed) : std::nullopt, GetParam().Pause);
}

INSTANTIATE_TEST_SUITE_P(Each, EventCloseReason,
                         testing::Values(EventClose{"UNAUTHORIZED", {"unauthorized"}},
                                         EventClose{"DUPLICATE", {"unauthorized"}},
                                         EventClose{"FORCE-CLOSE", {"disconnect"}},
                                         EventClose{"MOVE", {"disconnect", "connect"}, 7500ms},
                                         EventClose{"TIME-OUT", {"disconnect", "connect"}, 500ms},
                                         EventClose{"", {"disconnect", "connect"}, 500ms}));

TEST_F(EventSocket, BacksOffUpToFiveSecondsAndStartsOverOnceConnected) {
  Server.Refusing = true;
  // Replaces the attempt made by SetUp with the moment of the cut, so the first difference is the
  // pause before the first retry.
  Server.Attempts = {Time.Elapsed()};
  Server.Cut();
  ASSERT_TRUE(AdvanceUntil([this] { return Server.Attempts.size() == 12; }));
  Server.Refusing = false;
  ASSERT_TRUE(AdvanceUntil([this] { return Socket->IsConnected(); }));
  Server.Cut();
  Advance(1s);

  std::vector<Duration> pauses;
  for (std::size_t next = 1; next < Server.Attempts.size(); ++next) {
    pauses.push_back(Server.Attempts[next] - Server.Attempts[next - 1]);
  }
  // The cut, eleven refused attempts, the one that connects and the retry after the second cut
  // make 14 times and so 13 pauses. The pause grows by 500ms, stays at 5s and falls back to 500ms
  // after a connection.
  EXPECT_THAT(pauses, ElementsAre(500ms, 1s, 1500ms, 2s, 2500ms, 3s, 3500ms, 4s, 4500ms, 5s, 5s, 5s, 500ms));
}

TEST_F(EventSocket, PingsAtTheServersPaceButNeverSpins) {
  const auto pingsWithin = [this](Duration span) {
    Advance(span);
    return Server.Take().count("P");
  };
  EXPECT_EQ(pingsWithin(60s), 2);
  Say({"Stimeout=12000"});
  EXPECT_EQ(pingsWithin(1s), 1);
  EXPECT_EQ(pingsWithin(12s), 2);
  Say({"Stimeout=0", "Stimeout=-5"});
  // Zero and negative timeouts leave the earlier pace in force.
  EXPECT_EQ(pingsWithin(13s), 3);
  Say({"Stimeout=1"});
  // A timeout of 1ms does not bring a ping each millisecond: 11 in 2s is about one every 200ms.
  EXPECT_EQ(pingsWithin(2s), 11);
}

TEST_F(EventSocket, TwoLivenessChecksShareOnePing) {
  // Right after connecting the check succeeds without a ping, so the single P at the end belongs
  // to the two later checks.
  EXPECT_TRUE(Socket->CanSendRequest().Result());
  Advance(2s);
  const auto first = Socket->CanSendRequest();
  const auto second = Socket->CanSendRequest();
  Advance(4900ms);
  Say({"O"});
  EXPECT_TRUE(Await(first) && Await(second));
  EXPECT_THAT(Server.Take(), ElementsAre("P"));
}

TEST_F(EventSocket, ReconnectsWhenItsPingIsNotAnswered) {
  Advance(2s);
  const Duration asked = Time.Elapsed();
  const auto first = Socket->CanSendRequest();
  // The first result is read without waiting, so both checks must have ended together, 5s after
  // the ping was due.
  EXPECT_FALSE(Await(Socket->CanSendRequest()) || first.Result());
  EXPECT_EQ(Time.Elapsed() - asked, 5s);
  Advance(1s);
  EXPECT_THAT(Heard, ElementsAre("disconnect", "connect"));
}

TEST_F(EventSocket, LosingTheNetworkFailsTheCheckAndRestarts) {
  const ReachabilityOverride offline(false);
  EXPECT_FALSE(Socket->Send("call"));
  EXPECT_FALSE(Await(Socket->CanSendRequest()));
  Advance(Moment);
  EXPECT_THAT(Heard, ElementsAre("disconnect"));
}

TEST_F(EventSocket, StartsAgainAfterAStopButNotAfterDisposal) {
  Socket->StopSocket();
  Advance(10s);
  Await(Socket->EnsureConnected());
  Socket->StartSocket();
  Advance(2s);

  const auto check = Socket->CanSendRequest();
  Socket->Dispose();
  Socket->Dispose();
  EXPECT_FALSE(Await(check));
  Advance(10s);
  EXPECT_THAT(Heard, ElementsAre("disconnect", "connect"));
  // SetUp takes one Moment, so the second time shows that the ten seconds after the stop passed
  // without an attempt.
  EXPECT_THAT(Server.Attempts, ElementsAre(0s, 10s + Moment));
}

}  // namespace
}  // namespace zelmora::realtime
