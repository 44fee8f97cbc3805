/*
 * Drives rooms through in-memory lines and a clock that moves only when a test steps it, so waits
 * of seconds or hours take no real time. A test changes the setup or the script first and then
 * calls SitDown, which opens the room and introduces ava. Looking at a line's packets also empties
 * it, so an expectation covers just what came since the last look.
 */
#include "room_fixture.h"
#include "standin/hokm/hokm_wire.h"

namespace zelmora::standin {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RoomsTest : public RoomFixture {
 protected:
  // The new id, 'b' where SitDown sent 'a', makes this a client that starts afresh instead of one
  // that resumes. Dialling also drops the packets of the old connection, and Introduce restarts
  // the command numbers at 1.
  void RestartAva() {
    Connect(ava, "ava");
    ava.Introduce('b');
  }
  void AskForRecovery() { ava.Command(hokm_wire::Command("RequestSyncCmd", {{"IsRoomRecovery", true}}, "{0,0}")); }
  void AskToLeave() { ava.Command(hokm_wire::Command("RequestLeaveCmd", {}, "{0,0}")); }

  RoomLine omid;
};

TEST_F(RoomsTest, TurnsAwayStrangersAndUnknownRooms) {
  Connect(ava, "ava");
  EXPECT_EQ(ava.CloseReason(), "ROOM-NOT-FOUND");
  rooms.Open(setup);
  Connect(omid, "omid");
  EXPECT_EQ(omid.CloseReason(), "REJECT");
}

// Seat 2 now waits for a person. After 19 s nothing has been dealt, and by 29 s the match has
// begun without them, so the wait ends in between.
TEST_F(RoomsTest, StartsWithoutALatecomerWhoGetsTheFeeBack) {
  setup.Seats[2] = "omid";
  SitDown();
  clock.Advance(19s);
  EXPECT_THAT(ava.TakeCommands(), IsEmpty());
  clock.Advance(10s);
  EXPECT_THAT(ava.TakeCommands(), Contains("InitialDealCmd"));
  EXPECT_THAT(refunded, ElementsAre("omid"));

  Connect(omid, "omid");
  omid.Introduce();
  EXPECT_THAT(omid.TakePackets(), Contains("P2;0;"));
  omid.Write("E0;0;");
  EXPECT_THAT(omid.TakeCommands(), ElementsAre("InitCmd", "ServerMessageCmd"));
  // The latecomer's fee was refunded, so no outcome may be booked as well.
  EXPECT_THAT(settled, IsEmpty());
}

// The client's introduction gets no answer here. After 30 s the fee is returned and the room
// removed, which is why a later connection finds none even though the server talks again.
TEST_F(RoomsTest, ARoomThatNobodyReachesIsRefundedAndGone) {
  rooms.GoSilent();
  SitDown();
  clock.Advance(30s);
  EXPECT_THAT(ava.TakePackets(), IsEmpty());
  EXPECT_THAT(refunded, ElementsAre("ava"));
  rooms.Restore();
  Connect(ava, "ava");
  EXPECT_EQ(ava.CloseReason(), "ROOM-NOT-FOUND");
}

TEST_F(RoomsTest, KeepsTheSeatOfAnAbsentPlayerAndShowsARestartedClientNothingBeforeItsSync) {
  SitDown();
  rooms.Cut();
  clock.Advance(3min);
  RestartAva();
  clock.Advance(30s);
  EXPECT_THAT(ava.TakeCommands(), IsEmpty());

  // The match goes on while the restarted client is kept in the dark. If any command had leaked
  // out on the way, it would stand before SyncCmd in the next look.
  RunToAvasMove();
  AskForRecovery();
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("SyncCmd"));
  EXPECT_EQ(LastSent("SyncCmd", "/IsRoomRecovery"), true);
  EXPECT_THAT(settled, IsEmpty());
}

// The match ends between the new connection and its request to sync, so the result has to be kept
// and sent after SyncCmd.
TEST_F(RoomsTest, AMatchThatEndsDuringARejoinStillShowsItsResult) {
  rooms.Script() = {.TricksPerRound = 1, .HandPerMatch = 1};
  SitDown();
  RestartAva();
  RunToTheEnd();
  AskForRecovery();
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("SyncCmd", "EndGameCmd"));
  EXPECT_EQ(settled.size(), 1U);
}

TEST_F(RoomsTest, ALeaverLosesOnceAndABotPlaysOnForThem) {
  setup.Seats[2] = "omid";
  rooms.Script() = {.FirstSeat = 0};
  SitDown();
  Connect(omid, "omid");
  omid.Introduce();
  RunToAvasMove();
  // Both lines are emptied here so that the lists below hold only what the departure causes.
  ava.TakePackets();
  omid.TakePackets();

  AskToLeave();
  // Ava is due to move, so these 4 s let the bot in her seat choose the trump. Omid sees that
  // choice and the second deal, while ava gets nothing after the reply to her request.
  clock.Advance(4s);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("LeaveRespondCmd"));
  EXPECT_THAT(omid.TakeCommands(), ElementsAre("UserDisconnectCmd", "TrumpSelectCmd", "SecondDealCmd"));
  ava.Write("L");
  ASSERT_EQ(settled.size(), 1U);
  EXPECT_TRUE(settled[0].Left);

  // Coming back does not return the seat: the leaver is answered with a message of type 5.
  RestartAva();
  AskForRecovery();
  EXPECT_EQ(LastSent("ServerMessageCmd", "/MessageType"), 5);
}

// Leaving such a room pauses it without settling it. A day later it is still in the same phase,
// and it is settled only when another room is opened for the same player.
TEST_F(RoomsTest, ASinglePlayerRoomWaitsUntilItIsResumedOrReplaced) {
  setup.SinglePlayer = true;
  rooms.Script() = {.FirstSeat = 2};
  SitDown();
  AskToLeave();
  ava.Write("L");
  clock.Advance(24h);
  EXPECT_EQ(rooms.Hokm().Now, HokmState::Phase::ChoosingHakem);
  EXPECT_EQ(rooms.ResumableRoomOf("ava").value().Id, "room");

  RestartAva();
  AskForRecovery();
  clock.Advance(1h);
  EXPECT_TRUE(rooms.AwaitsPerson());
  EXPECT_EQ(rooms.Hokm().Hands[0].size(), 13U);
  EXPECT_THAT(settled, IsEmpty());

  setup.Id = "next";
  rooms.Open(setup);
  EXPECT_EQ(rooms.ResumableRoomOf("ava").value().Id, "next");
  EXPECT_EQ(settled.size(), 1U);
}

// Holding stops the table right after the first deal, however far the clock moves. An ignored
// command is still recorded as received, it just gets no reply.
TEST_F(RoomsTest, AHeldTableStandsStillAndIgnoredCommandsGoUnanswered) {
  rooms.After("InitialDealCmd", [this] { rooms.Hold(); });
  rooms.Ignore("RequestLeaveCmd");
  SitDown();
  clock.Advance(1h);
  AskToLeave();
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("InitCmd", "TrumpCallerCmd", "InitialDealCmd"));
  EXPECT_EQ(rooms.Received("RequestLeaveCmd").size(), 1U);

  rooms.Release();
  clock.Advance(20s);
  EXPECT_THAT(ava.TakeCommands(), Contains("TrumpSelectCmd"));
}

TEST_F(RoomsTest, FollowsAScenario) {
  const auto apply = [this](const char* step) { rooms.Apply(boost::json::parse(step).as_object()); };
  apply(R"({"firstSeat": 3, "deal": {"3": "AS 10H", "pile": "2C"}, "autoplay": true, "wrongHashes": 1})");
  apply(R"({"before": "RoundResultCmd", "occurrence": 2, "close": "MOVE"})");
  // Seats run from 0 to 3, a card can be dealt once, and an unknown key such as "cutt" is refused.
  // The steps applied before these must stay in force, since the match below depends on them.
  for (const char* mistake : {R"({"firstSeat": 4})", R"({"deal": {"0": "AS", "1": "AS"}})", R"({"deal": {"0": "1X"}})",
                              R"({"kick": 0})", R"({"after": 3})", R"({"cutt": true})"}) {
    EXPECT_THROW(apply(mistake), std::invalid_argument) << mistake;
  }

  SitDown();
  RunUntil([this] { return !ava.IsOpen(); });
  // The close comes before the second RoundResultCmd, so the client has seen exactly one.
  EXPECT_EQ(ava.CloseReason(), "MOVE");
  EXPECT_EQ(std::ranges::count(ava.TakeCommands(), "RoundResultCmd"), 1);
  // The 10H is the second card of the scripted hand, hence index 1, and a ten has rank 9 on the
  // wire.
  EXPECT_EQ(LastSent("InitialDealCmd", "/InitialDeck/{1,1}/$values/1/Rank"), 9);
  EXPECT_THAT(rooms.Sent("RoundResultCmd").at(0), testing::HasSubstr("129\""));
  EXPECT_EQ(LastSent("RoundResultCmd", "/GameStateHash").as_string(), rooms.Hokm().Hash());
}

}  // namespace
}  // namespace zelmora::standin
