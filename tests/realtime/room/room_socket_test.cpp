/*
 * Plays the server's side of a room by hand and checks the events, packets and reconnects of a
 * room terminal whose commands are plain numbers. Join brings the terminal to an accepted session,
 * after which the tests close, cut or silence the line, send garbage, or destroy the terminal in
 * the middle of its work.
 */
#include <QRegularExpression>

#include "realtime/room/room_terminal_base.h"
#include "realtime/scripted_server.h"

namespace zelmora::realtime {
namespace {

using testing::ElementsAre;

/// A game whose commands are whole numbers.
struct NumberSerializer {
  using Command = int;
  static QString Write(int number) { return QString::number(number); }
  // std::stoi throws when the text does not start with a number, which is how "no command" becomes
  // a failing command in the garbage test.
  static int Read(const QString& text) { return std::stoi(text.toStdString()); }
};

class RoomSocket : public test::SocketTest {
 protected:
  RoomSocket() {
    Note(Terminal->OnConnect, "connect");
    Note(Terminal->OnReconnect, "reconnect");
    Note(Terminal->OnDisconnect, "disconnect");
    Note(Terminal->OnLeave, "leave");
    Note(Terminal->OnNotConnected, "not connected");
    Note(Terminal->OnRoomNotFound, "not found");
    Note(Terminal->OnRoomJoinReject, "rejected");
    Note(Terminal->OnAuthorizationFailed, "unauthorized");
    Note(Terminal->OnForceClosed, "force-closed");
    On(Terminal->OnCommand, [this](int command) { Heard << QString::number(command); });
  }

  void Join(std::chrono::milliseconds pingTimeout = 12s) {
    Terminal->Connect();
    Settle();
    // The client's first message is its session id. The accept must repeat it, and TakeHeard then
    // removes the connect so that tests start with an empty list.
    SessionId = Server.Take().join('|');
    Say({NetworkRoomPacket::Accept(SessionId, pingTimeout, 300s).Serialize()});
    ASSERT_THAT(TakeHeard(), ElementsAre("connect"));
  }

  Owned<BasicRoomTerminal<NumberSerializer>> Terminal =
      MakeOwned<BasicRoomTerminal<NumberSerializer>>(Broker, RoomAddress(Server.Url() + "room/", "../x?y#z"));
  QString SessionId;
};

TEST_F(RoomSocket, OpensWithTheBareSessionIdAndResumesInSilence) {
  Join();
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(SessionId).hasMatch());
  // The slash, question mark and hash of the room id are escaped, so it stays a single path
  // segment.
  EXPECT_EQ(Server.Handshake.url().path(QUrl::FullyEncoded), "/room/..%2Fx%3Fy%23z");
  Terminal->SendMessage(5);
  Say({"R1;1;6"});
  EXPECT_THAT(Server.Take(), ElementsAre("R1;0;5"));

  Server.Cut();
  Advance(Moment);
  Terminal->SendMessage(7);
  Broker.UserInfo->token = "renewed";
  Advance(2s);
  EXPECT_EQ(Server.Handshake.rawHeader("Authorization"), "Bearer renewed");
  EXPECT_THAT(Server.Take(), ElementsAre());

  // The client sends nothing on the new line until asked. E0;1; asks for what follows message 1,
  // so the 7 sent during the cut goes out as message 2. R1 is a repeat and raises nothing, while
  // R2 brings the 8.
  Say({"E0;1;", "R1;1;6", "R2;2;8"});
  EXPECT_THAT(Server.Take(), ElementsAre("R2;1;7"));
  EXPECT_THAT(Heard, ElementsAre("6", "disconnect", "reconnect", "8"));
}

struct RoomClose {
  QString Reason;
  QStringList Events;
  // Time from the close to the next attempt, or empty if the terminal gives up.
  std::optional<Duration> Pause;
};

class RoomCloseReason : public RoomSocket, public testing::WithParamInterface<RoomClose> {};

TEST_P(RoomCloseReason, IsReportedAndDecidesTheNextAttempt) {
  Join();
  const Duration closed = Time.Elapsed();
  Server.Close(GetParam().Reason);
  Advance(30s);
  EXPECT_EQ(Heard, GetParam().Events);
  EXPECT_EQ(Server.Attempts.size() > 1 ? std::optional(Server.Attempts[1] - closed) : std::nullopt, GetParam().Pause);
}

// Reasons are matched by case: "reject" is handled like an empty reason and retried after 1s,
// while "REJECT" ends the attempts. No reconnect is heard, because the server says nothing on the
// new line.
INSTANTIATE_TEST_SUITE_P(Each, RoomCloseReason,
                         testing::Values(RoomClose{"ROOM-NOT-FOUND", {"not found"}},
                                         RoomClose{"UNAUTHORIZED", {"unauthorized", "disconnect"}},
                                         RoomClose{"REJECT", {"rejected", "disconnect"}},
                                         RoomClose{"FORCE-CLOSE", {"force-closed", "disconnect"}},
                                         RoomClose{"MOVE", {"disconnect"}, 7s},
                                         RoomClose{"TIME-OUT", {"disconnect"}, 1s},
                                         RoomClose{"DUPLICATE", {"disconnect"}, 1s},
                                         RoomClose{"reject", {"disconnect"}, 1s}, RoomClose{"", {"disconnect"}, 1s}));

TEST_F(RoomSocket, ADeadRoomIsReportedAtTwelveSeconds) {
  Server.Refusing = true;
  Terminal->Connect();
  Advance(11'999ms);
  EXPECT_THAT(Heard, ElementsAre());
  // Attempts go out once a second from 0s to 11s, which makes twelve before the report at 12s.
  EXPECT_EQ(Server.Attempts.size(), 12);
  Advance(Moment);
  EXPECT_THAT(Heard, ElementsAre("not connected"));
}

TEST_F(RoomSocket, KeepsAliveAtTheServersPaceAndReconnectsAfterSilence) {
  Join(20s);
  // Join has used one Moment, so the steps end near 10.92s, 11.02s, 20.92s and 22.02s. The ping
  // falls between the first two, and the disconnect and the new attempt between the last two.
  Advance(10'900ms);
  EXPECT_THAT(Server.Take(), ElementsAre());
  Advance(100ms);
  EXPECT_THAT(Server.Take(), ElementsAre("P0;0;"));
  Advance(9900ms);
  EXPECT_THAT(Heard, ElementsAre());
  Advance(1100ms);
  EXPECT_THAT(Heard, ElementsAre("disconnect"));
  EXPECT_THAT(Server.Attempts, ElementsAre(0s, 22s));
}

TEST_F(RoomSocket, ATimeOutOfZeroIsIgnored) {
  // Taken literally, a timeout of zero would make any silence a lost line. Instead the terminal
  // pings once in 8s and stays connected.
  Join(0ms);
  Advance(8s);
  EXPECT_THAT(Server.Take(), ElementsAre("P0;0;"));
  EXPECT_THAT(Heard, ElementsAre());
}

TEST_F(RoomSocket, LeavingIsAnnouncedAtOnceAndStillReachesTheServer) {
  Join();
  Terminal->Leave();
  EXPECT_THAT(Heard, ElementsAre("leave"));
  // Disposal right after leaving must not swallow the L that is still to be sent.
  Terminal->Dispose();
  Advance(30s);
  EXPECT_THAT(Server.Take(), ElementsAre("L"));
  EXPECT_EQ(Server.Attempts.size(), 1);
}

TEST_F(RoomSocket, GarbageBetweenGoodMessagesLosesNoneOfThem) {
  const test::ExpectedWarnings warnings;
  Join();
  // The four bad texts and the raw bytes after them give one warning each, five in all. R2 uses up
  // its number although its command cannot be read; otherwise R3 would be out of order.
  Say({"R1;0;1", "", "R5", "Aincomplete", "R2;0;no command", "R3;0;3"});
  Server.SendRaw("\xff\xff\xff");
  Advance(2s);
  Say({"R4;0;4"});
  EXPECT_THAT(Heard, ElementsAre("1", "3", "disconnect", "reconnect", "4"));
  EXPECT_EQ(warnings.Count(), 5);
  // "secret" is the user's token, which must not reach the log.
  EXPECT_FALSE(warnings.Messages().join(' ').contains("secret"));
}

TEST_F(RoomSocket, MayBeReleasedInsideACommand) {
  Join();
  // The terminal is destroyed while it is still raising the event, so it must not touch its own
  // members afterwards or deliver R2.
  On(Terminal->OnCommand, [this](int) {
    Terminal->Dispose();
    Terminal.reset();
  });
  Say({"R1;0;1", "R2;0;2"});
  Advance(30s);
  EXPECT_THAT(Heard, ElementsAre("1"));
  EXPECT_FALSE(Server.HasClient());
}

TEST_F(RoomSocket, MayBeReleasedInsideTheSocketsOwnWork) {
  Join();
  // The J makes the terminal raise the leave, and the listener destroys it on the spot. The R1
  // behind it must be dropped.
  On(Terminal->OnLeave, [this] { Terminal.reset(); });
  Say({"J", "R1;0;1"});
  Advance(30s);
  EXPECT_THAT(Heard, ElementsAre("leave"));
  EXPECT_EQ(Server.Attempts.size(), 1);
}

TEST_F(RoomSocket, MayBeReleasedWhileConnecting) {
  Terminal->Connect();
  // Without a call to Dispose, the destructor alone has to call off the connection under way.
  Terminal.reset();
  Advance(30s);
  EXPECT_THAT(Heard, ElementsAre());
  EXPECT_FALSE(Server.HasClient());
}

}  // namespace
}  // namespace zelmora::realtime
