/*
 * Takes a player away from a Hokm table by the quit dialog, a kick, the end of a match, a closed
 * game or too long an absence, and checks what is left behind in the win streak, the recovery
 * record, the wallet and the room. The scripted server sets the timing: faults and ignored
 * commands are in place before the step that runs into them. The first fixture leaves with a
 * client that is still running, while the last one kills the client and starts it again to see
 * whether the stored record leads back to the same table.
 */
#include "match_journey.h"
#include "standin/lobby/game_content.h"
#include "support/journey/frames.h"
#include "ui/dialogs/dialog.h"

namespace zelmora::test {
namespace {

using core::Scenes;
using core::Prefs::OnlineRecoverRoomData;
using core::Prefs::SinglePlayerRecoverRoomData;

class Leaving : public MatchJourney {
 protected:
  // Returns right after the tap on Yes, without waiting for the room's answer, so a test can look
  // at the time between the request and the departure.
  void ConfirmQuit() {
    Tap(u"HokmTable/Quit"_s);
    Tap(u"QuitDialog/Yes"_s);
  }

  // True from the first sight of the cover and still true once another scene is in. It does not
  // prove that the menu was reached, which is why tests go on to wait for that scene.
  bool IsOnTheWayOut() { return IsShown(u"SceneCover"_s) || !IsIn(Scenes::Game); }
};

TEST_F(Leaving, AnAnsweredRequestLeavesAtOnceAndEndsTheStreak) {
  SitDownUntilSeated(CasualRoom);
  core::Prefs::WinStrikes.Set(2);
  ConfirmQuit();
  Advance(200ms);
  EXPECT_TRUE(IsOnTheWayOut());

  WaitForScene(Scenes::MainMenu);
  EXPECT_THAT(Rooms().Received("RequestLeaveCmd"), testing::SizeIs(1));
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 0);
  EXPECT_EQ(Coins(), Player().Coins);
  EXPECT_FALSE(OnlineRecoverRoomData.Exists());
}

// The race board that the menu opens by itself on the first return from a table comes once the doors have opened.
TEST_F(Leaving, TheMenuOpensItsPromptsOnlyOnceTheDoorsHaveGone) {
  Server().Content()["Races"] = standin::GameContent()["Races"];
  PostponeDailyReward(*this);
  SitDownUntilSeated(CasualRoom);
  ConfirmQuit();
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown(u"SceneCover"_s); }));

  // Counts the frames in which the cover was up. Without the check at the end, the test would also
  // pass if no covered frame had been looked at.
  int covered = 0;
  const auto look = [&](const QImage& /*frame*/, int number) {
    if (!IsShown(u"SceneCover"_s)) return;
    ++covered;
    EXPECT_EQ(Find<ui::Dialog>(), nullptr) << "Frame " << number << " shows a dialog through the doors.";
  };
  const auto opened = [&] { return IsIn(Scenes::MainMenu) && IsShown(u"RaceStart"_s) && !IsShown(u"SceneCover"_s); };
  ASSERT_TRUE(WatchFrames(*this, opened, look));
  EXPECT_GT(covered, 10);
}

// Each way out keeps the table veiled from the dialog's button until the doors have shut over it.
struct WayOut {
  std::string Name;
  QString Dialog;
  QString Button;

  // GoogleTest finds this by argument-dependent lookup and prints the name of the way out in its
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const WayOut& way, std::ostream* out) { *out << way.Name; }
};
class LeavingVeiled : public Leaving, public testing::WithParamInterface<WayOut> {};

TEST_P(LeavingVeiled, TheTableIsNeverSeenLitBetweenTheDialogAndTheDoors) {
  const WayOut& way = GetParam();
  // One trick a round and one hand a match bring the end dialog soonest. The script has to be
  // changed before the player enters the room that plays by it.
  if (way.Dialog == u"EndGameDialog") {
    Rooms().Script().TricksPerRound = 1;
    Rooms().Script().HandPerMatch = 1;
  }
  SitDownAndLead(CasualRoom);
  // Measured with no dialog open, as the yardstick for later frames: with a lightness of 0.6 here,
  // each watched frame must stay below 0.3.
  const double lit = FooterLightness(Grab());
  if (way.Dialog == u"QuitDialog") Tap(u"HokmTable/Quit"_s);
  if (way.Dialog == u"KickDialog") Rooms().Kick(Rooms().PersonSeat());
  if (way.Dialog == u"EndGameDialog") PlayMatch(*this);
  // The three ways meet here, with a path built from the parameters such as
  // KickDialog/CloseButton. Frames are watched only after the tap below, so the time in which the
  // dialog comes up is not judged.
  WaitFor(way.Dialog + u"/"_s + way.Button, 90s);
  Advance(2s);
  Tap(way.Dialog + u"/"_s + way.Button);

  int frames = 0;
  const auto look = [&](const QImage& frame, int number) {
    ++frames;
    EXPECT_LT(FooterLightness(frame), lit / 2) << "Frame " << number << " shows the table lit.";
  };
  ASSERT_TRUE(WatchFrames(*this, [&] { return IsIn(Scenes::MainMenu); }, look, 30s));
  EXPECT_GT(frames, 5);
}

// The last argument turns the name into the test's suffix, as in
// Each/LeavingVeiled.TheTableIsNeverSeenLitBetweenTheDialogAndTheDoors/Kick. GoogleTest accepts
// only letters, digits and underscores there, so a new name must have no spaces.
INSTANTIATE_TEST_SUITE_P(Each, LeavingVeiled,
                         testing::Values(WayOut{"Quit", u"QuitDialog"_s, u"Yes"_s},
                                         WayOut{"Kick", u"KickDialog"_s, u"CloseButton"_s},
                                         WayOut{"EndOfTheMatch", u"EndGameDialog"_s, u"Continue"_s}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(Leaving, AnUnansweredRequestLeavesAfterTwoSeconds) {
  Rooms().Ignore("RequestLeaveCmd");
  SitDownUntilSeated(CasualRoom);
  ConfirmQuit();
  // Still at the table after 1.9 s and on the way out after 1.9 + 0.2 = 2.1 s, which pins the wait
  // for an answer to about two seconds.
  Advance(1900ms);
  EXPECT_FALSE(IsOnTheWayOut());
  Advance(200ms);
  EXPECT_TRUE(IsOnTheWayOut());

  WaitForScene(Scenes::MainMenu);
  EXPECT_EQ(Player().Leaves, 1) << "The session's own leave packet still tells the room.";
}

TEST_F(Leaving, AResultThatOvertakesTheRequestStaysUpAndKeepsItsWin) {
  // Seat 0 puts the player in team 0, the winner named in the result below. From the fixture's
  // usual seat the same result would be a loss.
  SeatPlayerAt(0);
  Rooms().Ignore("RequestLeaveCmd");
  SitDownUntilSeated(CasualRoom);
  core::Prefs::WinStrikes.Set(2);
  ConfirmQuit();
  Rooms().Send(standin::hokm_wire::Command("EndGameCmd", {{"WinnerTeamIndex", 0}}));
  WaitFor(u"EndGameDialog"_s);
  // Longer than the two seconds after which an unanswered request leaves by itself, so the result
  // must have called that departure off. The win then takes the streak from 2 to 3.
  Advance(3s);
  EXPECT_FALSE(IsOnTheWayOut());
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 3);
}

TEST_F(Leaving, ByClosingTheGameEndsTheStreakAndKeepsTheRecord) {
  SitDownUntilSeated(CasualRoom);
  core::Prefs::WinStrikes.Set(2);
  // Nobody confirms a quit here, so the record stays for the next start although the streak is
  // over.
  Restart();
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 0);
  EXPECT_TRUE(OnlineRecoverRoomData.Exists());
}

TEST_F(Leaving, RefreshesEachKingOfTheHillRoomEvenWhenOneFails) {
  SitDownUntilSeated(CasualRoom);
  // A reference into the store, so that the checks at the end see what leaving has refreshed and
  // not an earlier copy.
  auto& rooms = Get<session::InitDataStore>().GameInitData()->Rooms;
  const records::EventForRoomVM before{records::GameEventsDTO{.event_type = records::EventType::KingOfTheHill},
                                       u"old"_s};
  rooms.at(0).EventForRoom = rooms.at(1).EventForRoom = before;
  // The first room fails and the second answers, in the order of the list. The first must keep its
  // old event, and its failure must not keep the second from getting the new one.
  Server().Inject("gameEvent/GetRoomEvent/1", standin::Fault::Status(500));
  Server().Inject("gameEvent/GetRoomEvent/2", standin::Fault::Body(R"({"EventMeta": "new"})"));
  ConfirmQuit();
  Until([&] { return IsOnTheWayOut(); });

  EXPECT_EQ(rooms.at(0).EventForRoom.value().EventMeta, u"old"_s);
  EXPECT_EQ(rooms.at(1).EventForRoom.value().EventMeta, u"new"_s);
}

TEST_F(Leaving, BeforeTheSeatsAreShownLeavesNoRecordBehind) {
  EnterRoom(*this, CasualRoom);
  // Waits for the server to have sent the opening, not for the client to show the seats, because
  // the departure has to fall between the two.
  Until([&] { return !Rooms().Sent("InitCmd").empty(); });
  // The delay before the seats then ends while the cover is closing.
  Advance(1800ms);
  Rooms().Send(standin::hokm_wire::Command("LeaveRespondCmd"));
  WaitForScene(Scenes::MainMenu);
  EXPECT_FALSE(OnlineRecoverRoomData.Exists());
}

TEST_F(Leaving, ASinglePlayerRoomSurvivesFourteenSecondsOfflineButNotFifteen) {
  SitDownUntilSeated(SinglePlayerRoom);
  Rooms().GoOffline();
  Advance(13500ms);
  Rooms().Restore();
  Advance(5s);
  EXPECT_FALSE(IsOnTheWayOut());
  EXPECT_FALSE(IsShown(u"ReconnectDialog"_s));

  // The second absence is counted from zero: added to the earlier 13.5 s it would be over the
  // limit at once. It holds at 14.9 s and ends the match by 15.1 s.
  Rooms().GoOffline();
  Advance(14900ms);
  EXPECT_FALSE(IsOnTheWayOut());
  Advance(200ms);
  EXPECT_TRUE(IsOnTheWayOut());
  WaitForScene(Scenes::MainMenu);
  // The record itself is still there, or value() would throw; it just carries no expiry date.
  EXPECT_FALSE(SinglePlayerRecoverRoomData.Get().value().ExpiryDate);
}

TEST_F(Leaving, ASinglePlayerRoomIsLeftAfterFifteenSecondsInTheBackground) {
  SitDownUntilSeated(SinglePlayerRoom);
  // The shorter absence has to come first, since the longer one leaves the room. Each is judged
  // alone, as 14 s and 15 s together would be far over the limit.
  for (const auto away : {14s, 15s}) {
    Stage::Current().SetPaused(true);
    Time.SetUtcNow(Time.UtcNow() + away);
    Stage::Current().SetPaused(false);
    Advance(100ms);
    EXPECT_EQ(IsOnTheWayOut(), away == 15s);
  }
  WaitForScene(Scenes::MainMenu);
  EXPECT_TRUE(SinglePlayerRecoverRoomData.Exists());
}

class Rejoining : public MatchJourney {
 protected:
  // Needs a stored record for the menu to offer: without the recovery dialog there is no Yes to
  // tap.
  void KillAndRejoin() {
    Kill();
    StartToMenu();
    Tap(u"RecoverRoom/Yes"_s);
    WaitForScene(Scenes::Game);
  }
};

TEST_F(Rejoining, AClientKilledBeforeItHadTheStartHasLeftTheMatch) {
  Player().Trophy = 50;
  // The hook is set before entering, so the opening is lost on its way. The server has sent it and
  // plays on, while the client never learns of the match.
  Rooms().Before("InitCmd", [this] { Rooms().SpoilNextPacket(standin::PacketFault::Drop); });
  EnterRoom(*this, CasualRoom);
  Until([this] { return !Rooms().Sent("InitCmd").empty(); });
  Kill();
  StartToMenu();

  EXPECT_FALSE(IsShown(u"RecoverRoom"_s));
  EXPECT_TRUE(Rooms().Game().IsFinished());
  EXPECT_EQ(Player().Leaves, 1);
  EXPECT_LT(Player().Trophy, 50);
  Advance(3min);
  EXPECT_EQ(Coins(), Player().Coins);
  EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Trophy), Player().Trophy);
}

TEST_F(Rejoining, AKilledClientGetsTheSameHandAndPaysNoSecondFee) {
  SitDownAndLead(CasualRoom);
  const int coins = Coins();
  const std::string table = ShownTable(*this);
  const auto record = OnlineRecoverRoomData.Get().value();
  EXPECT_FALSE(record.InitCmd.Find("$type"));
  // The record runs for an hour from when it was written, and the 30 s of tolerance cover the play
  // since then.
  EXPECT_NEAR(ToSeconds(record.ExpiryDate.value().ToUtcTime() - Time.UtcNow()), 3600, 30);

  // With the server held, no new move can change the table, so an equal picture after the rejoin
  // has to come from the restored state.
  Rooms().Hold();
  KillAndRejoin();
  Advance(1s);
  EXPECT_EQ(ShownTable(*this), table);
  EXPECT_EQ(Coins(), coins);
  EXPECT_THAT(Rooms().Received("RequestSyncCmd"),
              testing::ElementsAre(testing::EndsWith(R"("IsRoomRecovery":true,"Type":15,"Sender":"{1,0}"})")));

  // Playing on shows that the rejoined client takes part in the match again and does not merely
  // display it.
  Rooms().Release();
  PlayACard(*this);
  ExpectTheServersTable();
}

TEST_F(Rejoining, ADamagedOpeningIsMadeUpForByTheSync) {
  SeatPlayerAt(0);
  SitDownAndLead(CasualRoom);
  auto record = OnlineRecoverRoomData.Get().value();
  record.InitCmd = JsonValue::Parse(R"({"Teams": []})");
  OnlineRecoverRoomData.Set(record);
  // Written out before the kill, so that the next start reads the damaged opening and not the good
  // one.
  core::Prefs::Save();

  Rooms().Hold();
  KillAndRejoin();
  ExpectTheServersTable();
}

TEST_F(Rejoining, TheRecordOfAnotherRoomNeitherSparesTheFeeNorStays) {
  StartAtHome(*this);
  // The room is the same and only the tracker differs, so a record must be matched by its tracker
  // for the fee to be charged and the record replaced.
  OnlineRecoverRoomData.Set(core::RecoverRoomData{.RoomId = CasualRoom, .RoomTrackerId = u"earlier"_s});
  EnterRoom(*this, CasualRoom);
  WaitFor(u"TrumpSelectDialog"_s);
  EXPECT_EQ(Coins(), Player().Coins);
  EXPECT_NE(OnlineRecoverRoomData.Get().value().RoomTrackerId, u"earlier"_s);
}

}  // namespace
}  // namespace zelmora::test
