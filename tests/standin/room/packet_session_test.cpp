#include "standin/room/packet_session.h"

#include "room_fixture.h"

namespace zelmora::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PacketSessionTest : public testing::Test, private PacketSession::Listener {
 protected:
  PacketSessionTest() {
    session.Attach(line.Dial());
    line.Introduce();
  }

  void Reconnect(const std::string& greeting) {
    session.Attach(line.Dial());
    EXPECT_THAT(line.TakePackets(), ElementsAre(greeting));
  }

  LinkFaults faults;
  RoomLine line;
  std::vector<std::string> commands;
  int restarts = 0;
  int violations = 0;
  PacketSession session{*this, faults};

 private:
  void OnReady(bool restarted) override { restarts += restarted; }
  void OnCommand(const std::string& command) override { commands.push_back(command); }
  void OnLeave() override {}
  void OnGone() override {}
  void OnViolation(const std::string&) override { ++violations; }
};

TEST_F(PacketSessionTest, SpeaksFirstAcceptsTheBareIdAndDeliversOnceInOrder) {
  EXPECT_THAT(line.TakePackets(),
              ElementsAre("P0;0;", "AsessionId=" + std::string(32, 'a') + ";pingTimeout=12000;sessionTimeout=300000"));
  for (const char* packet : {"R1;0;x;y", "R1;0;x;y", "R3;0;z", "P3;0;", "R2;0;w"}) line.Write(packet);
  EXPECT_THAT(commands, ElementsAre("x;y", "w"));
  EXPECT_THAT(line.TakePackets(), ElementsAre("E0;1;", "O0;1;", "E0;1;"));
}

// The greeting carries the server's numbers, and only a request for them brings back what a client has missed.
TEST_F(PacketSessionTest, AReconnectingClientIsToldWhatItMissedAndGetsWhatItAsksFor) {
  line.Write("R1;0;mine");
  session.Send("one");
  session.Send("two");
  line.Write("O1;1;");
  session.Disconnect(std::nullopt);
  session.Send("three");
  Reconnect("P3;1;");
  session.Send("four");
  line.Write("O1;2;");
  EXPECT_THAT(line.TakePackets(), IsEmpty());
  line.Write("E0;2;");
  EXPECT_THAT(line.TakePackets(), ElementsAre("R3;1;three", "R4;1;four"));

  session.Disconnect(std::nullopt);
  Reconnect("P4;1;");
  session.Send("five");
  line.Write("O2;4;");
  EXPECT_THAT(line.TakePackets(), ElementsAre("R5;1;five", "E0;1;"));
  EXPECT_EQ(restarts, 0);
}

TEST_F(PacketSessionTest, ARestartedClientBeginsAtOneWithOrWithoutItsId) {
  for (const auto& [firstWord, greeting] :
       {std::pair{std::string(32, 'b'), "P1;1;"}, std::pair{std::string("O0;0;"), "P2;1;"}}) {
    line.Write("R1;0;old");
    session.Send("stale");
    Reconnect(greeting);
    line.Write(firstWord);
    line.TakePackets();
    session.Send("fresh");
    EXPECT_THAT(line.TakePackets(), ElementsAre("R1;0;fresh"));
  }
  EXPECT_EQ(restarts, 2);
}

TEST_F(PacketSessionTest, SkipsPastPacketsThatItNoLongerKeeps) {
  for (int id = 1; id <= 101; ++id) session.Send(std::to_string(id));
  line.TakePackets();
  line.Write("E0;0;");
  const auto packets = line.TakePackets();
  ASSERT_EQ(packets.size(), 101U);
  EXPECT_EQ(packets[0], "S1;0;");
  EXPECT_EQ(packets[1], "R2;0;2");

  line.Write("E0;101;");
  EXPECT_THAT(line.TakePackets(), ElementsAre("S101;0;"));
}

// A client that opens a new connection by asking for resending gets each command once, also those sent since.
TEST_F(PacketSessionTest, AFirstRequestForResendingIsAnsweredOnce) {
  line.Write("R1;0;mine");
  session.Send("one");
  line.Write("O1;1;");
  session.Disconnect(std::nullopt);
  Reconnect("P1;1;");
  session.Send("two");
  session.Send("three");
  line.Write("E0;1;");
  EXPECT_THAT(line.TakePackets(), ElementsAre("R2;1;two", "R3;1;three"));
}

// Commands acknowledged by a later packet are gone, so a request from before them is told to skip past them.
TEST_F(PacketSessionTest, SkipsByTheAcknowledgementOfTheRequestItAnswers) {
  for (const char* command : {"one", "two", "three"}) session.Send(command);
  line.TakePackets();
  line.Write("O0;2;");
  line.Write("E0;1;");
  EXPECT_THAT(line.TakePackets(), ElementsAre("S2;0;", "R3;0;three"));
  line.Write("E0;2;");
  EXPECT_THAT(line.TakePackets(), ElementsAre("R3;0;three"));
}

TEST_F(PacketSessionTest, SpoilsPacketsOnDemand) {
  line.TakePackets();
  faults = {.Outgoing = {PacketFault::Drop, PacketFault::Repeat, PacketFault::SwapWithNext}, .IncomingLosses = 1};
  for (const char* command : {"a", "b", "c", "d"}) session.Send(command);
  EXPECT_THAT(line.TakePackets(), ElementsAre("R2;0;b", "R2;0;b", "R4;0;d", "R3;0;c"));
  line.Write("R1;0;lost");
  line.Write("R1;0;resent");
  EXPECT_THAT(commands, ElementsAre("resent"));
}

TEST_F(PacketSessionTest, RefusesMalformedPackets) {
  for (const char* packet : {"", "Z1", "J", "Mhello", "R1", "R1;0", "R01;0;x", "R-1;0;x", "R;0;x", "R1;9;x", "P0;0;x",
                             "E1;0;", "R99999999999999999999;0;x", "0123456789abcdef0123456789abcdef"}) {
    line.Write(packet);
    EXPECT_EQ(std::exchange(violations, 0), 1) << packet;
  }
  EXPECT_THAT(commands, IsEmpty());
}

}  // namespace
}  // namespace zelmora::standin
