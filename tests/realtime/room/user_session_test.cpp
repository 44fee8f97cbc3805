/*
 * Feeds packets straight into a user session, with no socket, and compares what it sends and
 * raises. A reliable packet carries its own number and the number of the last one received, so
 * gaps, repeats and resends can be traced by hand. The last test joins two sessions by a bad line
 * and checks the order of all that arrives.
 */
#include "realtime/room/user_session.h"

#include <deque>
#include <random>

#include "support/loop_test.h"

namespace zelmora::realtime {
namespace {

using testing::ElementsAre;

class Session : public test::LoopTest {
 protected:
  Session() { Client.SetupClient(); }

  /// Everything that the session does in answer to a packet.
  QStringList Hear(const QString& text) {
    // Cleared first, since other calls on the session write to Log as well.
    Log.clear();
    Client.HandlePacket(NetworkRoomPacket::Parse(text));
    return Log;
  }

  UserSession Client;
  QStringList Log;

 private:
  // Declared last, so the subscriptions end before the Log and the Client that they use are
  // destroyed.
  Subscription _listeners[5]{
      Client.OnSend.Listen([this](const NetworkRoomPacket& packet) { Log << packet.Serialize(); }),
      Client.OnMessage.Listen(
          [this](const QString& text, bool reliable) { Log << (reliable ? "got " : "saw ") + text; }),
      Client.OnConnect.Listen([this] { Log << "connect"; }),
      Client.OnDisconnect.Listen([this] { Log << "disconnect"; }),
      Client.OnLeave.Listen([this] { Log << "leave"; }),
  };
};

TEST_F(Session, DropsWhatComesOutOfOrderAndAsksAgain) {
  // Message 1 is still missing, so b is dropped and E0;0; asks for all that follows 0. The first
  // packet also raises the connect.
  EXPECT_THAT(Hear("R2;0;b"), ElementsAre("connect", "E0;0;"));
  EXPECT_THAT(Hear("R1;0;a"), ElementsAre("got a"));
  EXPECT_THAT(Hear("R1;0;a"), ElementsAre());
  // The ping says that 2 messages were sent, but only 1 has arrived. The session answers it and
  // asks again from 1.
  EXPECT_THAT(Hear("P2;0;"), ElementsAre("O0;1;", "E0;1;"));
  EXPECT_THAT(Hear("Mhello"), ElementsAre("saw hello"));
  // Skipping to the largest 64-bit number must not overflow the count: message 2, next in line
  // until now, is then old and draws no answer.
  EXPECT_THAT(Hear("S9223372036854775807;0;"), ElementsAre());
  EXPECT_THAT(Hear("R2;0;b"), ElementsAre());
}

TEST_F(Session, SkipsWhatItNoLongerKeepsAndResendsTheRest) {
  for (int id = 1; id <= 101; ++id) Client.SendMessage(QString::number(id), true);
  Hear("R1;0;a");

  // Only the last 100 of the 101 messages are kept. S1 tells the other end to skip message 1, and
  // 2 to 101 follow, each acknowledging the one message received.
  QStringList expected{"S1;1;"};
  for (int id = 2; id <= 101; ++id) expected << u"R%1;1;%1"_s.arg(id);
  EXPECT_EQ(Hear("E0;0;"), expected);
  EXPECT_THAT(Hear("E0;100;"), ElementsAre("R101;1;101"));
  EXPECT_THAT(Hear("E0;101;"), ElementsAre("S101;1;"));
}

TEST_F(Session, AnAcceptUnderAnotherIdStartsAfresh) {
  Client.SendMessage("a", true);
  Hear(NetworkRoomPacket::Accept(Client.SessionId(), 12s, 300s).Serialize());
  EXPECT_THAT(Hear("E0;0;"), ElementsAre("R1;0;a"));
  // An accept under the own id kept the queued message. Another id empties the queue and sets both
  // counts to 0, hence S0;0;.
  Hear(NetworkRoomPacket::Accept("other", 12s, 300s).Serialize());
  EXPECT_THAT(Hear("E0;0;"), ElementsAre("S0;0;"));
}

TEST_F(Session, PingsThenDisconnectsThenLeavesWhateverTheDateAndAnyAccept) {
  Hear("O0;0;");
  QStringList timeline;
  for (int second = 3; second <= 303; second += 3) {
    Time.Advance(3s);
    // The date jumps by a day at each step, so the session must measure by elapsed time.
    Time.SetUtcNow(Time.UtcNow() + 24h);
    if (second == 9) Hear(NetworkRoomPacket::Accept(Client.SessionId(), 12s, 300s).Serialize());
    Log.clear();
    Client.UpdateTime();
    if (!Log.empty()) timeline << QString::number(second) + ' ' + Log.join(' ');
  }
  // Silence is counted from the O at 0s. The accept at 9s does not put off the disconnect at 12s,
  // and 300s ends the session.
  EXPECT_THAT(timeline, ElementsAre("6 P0;0;", "12 P0;0; disconnect", "300 L leave"));
}

TEST_F(Session, LeavesOnceButAlwaysSaysSo) {
  EXPECT_THAT(Hear("J"), ElementsAre("leave"));
  Client.Leave();
  // Log still holds the leave raised by J, so Leave() adds only the L and raises no second event.
  EXPECT_THAT(Log, ElementsAre("leave", "L"));
}

TEST_F(Session, AsAServerAcceptsAndLetsGo) {
  Client.SetupServer(8s, 60s);
  EXPECT_THAT(Hear("Cab"), ElementsAre("connect", "AsessionId=ab;pingTimeout=8000;sessionTimeout=60000"));
  EXPECT_THAT(Hear("D"), ElementsAre("disconnect"));
  EXPECT_THAT(Hear("L"), ElementsAre("leave"));
}

/// One end of a simulated line. Its messages count upwards from 1.
struct Peer {
  UserSession Session;
  std::deque<NetworkRoomPacket> Outbound;
  std::int64_t Sent = 0;
  std::int64_t Acknowledged = 0;
  std::int64_t Received = 0;
  std::int64_t Misdelivered = 0;
  // Both listeners capture this, so a Peer must never be copied or moved; std::array builds it in
  // place.
  Subscription Sending = Session.OnSend.Listen([this](const NetworkRoomPacket& packet) { Outbound.push_back(packet); });
  // The nth message must carry the number n, so a lost, repeated or swapped one is counted.
  Subscription Receiving =
      Session.OnMessage.Listen([this](const QString& text, bool) { Misdelivered += text.toLongLong() != ++Received; });
};

/// Carries packets badly: it drops, repeats and reorders them, and loses what does not fit into one round.
void Carry(Peer& from, Peer& to, std::mt19937& random) {
  constexpr std::size_t Capacity = 120;
  // The queue is emptied first, so that a packet to be repeated can be put back for the next
  // round.
  auto packets = std::exchange(from.Outbound, {});
  packets.resize(std::min(packets.size(), Capacity));
  for (std::size_t index = 0; index < packets.size(); ++index) {
    // Of 300 values, 0 drops the packet, 1 swaps it with the next and 2 sends it again later.
    const auto fate = random() % 300;
    if (fate == 0) continue;
    if (fate == 1 && index + 1 < packets.size()) std::swap(packets[index], packets[index + 1]);
    if (fate == 2) from.Outbound.push_back(packets[index]);
    // The number refers to what the receiver of this packet has sent. A late packet may carry an
    // older one, hence the maximum.
    if (packets[index].HasAckId()) to.Acknowledged = std::max(to.Acknowledged, packets[index].ackId);
    to.Session.HandlePacket(packets[index]);
  }
}

TEST_F(Session, DeliversEveryMessageOnceAndInOrderOverABadLine) {
  constexpr std::int64_t EachWay = 51'000;
  std::mt19937 random(7);
  std::array<Peer, 2> peers;
  auto& [client, server] = peers;
  client.Session.SetupClient();
  server.Session.SetupServer(12s, 300s);
  client.Session.HandleClientConnect();

  int cuts = 0;
  for (int round = 0; client.Received < EachWay || server.Received < EachWay; ++round) {
    ASSERT_LT(round, 200'000) << "the line has stalled";
    const bool isCut = random() % 200 == 0;
    cuts += isCut;
    Time.Advance(500ms);
    for (Peer& peer : peers) {
      // Neither side sends more than BackPressure messages beyond the last acknowledged one.
      const std::int64_t window = peer.Acknowledged + std::int64_t{UserSession::BackPressure};
      const std::int64_t last = std::min({EachWay, window, peer.Sent + std::int64_t(random() % 8)});
      while (peer.Sent < last) peer.Session.SendMessage(QString::number(++peer.Sent), true);
      peer.Session.UpdateTime();
      if (!isCut) continue;
      peer.Outbound.clear();
      peer.Session.HandleClientDisconnect();
    }
    // Now and then the client also connects anew without a cut.
    if (isCut || random() % 50 == 0) client.Session.HandleClientConnect();
    Carry(client, server, random);
    Carry(server, client, random);
  }

  EXPECT_GT(cuts, 10);
  for (const Peer& peer : peers) {
    EXPECT_EQ(peer.Received, EachWay);
    EXPECT_EQ(peer.Misdelivered, 0);
  }
}

}  // namespace
}  // namespace zelmora::realtime
