#include "match_journey.h"

namespace zelmora::test {
namespace {

class Connection : public MatchJourney {};

TEST_F(Connection, AWrongHashAsksForOneSyncAndPlayGoesOn) {
  Rooms().SpoilNextHash();
  Rooms().Script().Autoplay = true;
  EnterRoom(*this, CasualRoom);
  Until([&] { return Rooms().Sent("RoundResultCmd").size() == 3; });

  // ElementsAre with one matcher also fails on a second request, so one bad hash may cost just one
  // sync over all three rounds.
  ASSERT_THAT(Rooms().Received("RequestSyncCmd"),
              testing::ElementsAre(testing::HasSubstr(R"("IsRoomRecovery":false)")));
  ExpectTheServersTable();
}

TEST_F(Connection, ACutLineShowsTheReconnectDialogAndThenTheTableAsItIsNow) {
  SitDownAndLead(CasualRoom);
  Advance(2s);
  Rooms().GoOffline();
  WaitFor(u"ReconnectDialog"_s);
  Advance(3s);
  Rooms().Restore();
  Until([&] { return !IsShown(u"ReconnectDialog"_s); });

  Advance(1s);
  EXPECT_EQ(ShownTable(*this), ServerTable(*this));
  const Duration timeout = std::chrono::milliseconds(Model().CurrentConfig().PlayCardTimeoutMs);
  // The widget holds the fraction of the turn that is left; times the timeout it gives seconds, so
  // 0.5 of a 10 s turn would be 5 s. That must match, within 0.2 s, how long the server goes on
  // waiting, less the grace it adds.
  const double shownLeft = LocalSeat().Widget()->TimerRemainingAmount() * ToSeconds(timeout);
  const Duration since = Time.Elapsed();
  Until([&] { return !Rooms().AwaitsPerson(); });
  EXPECT_NEAR(shownLeft, ToSeconds(Time.Elapsed() - since - Rooms().Script().Pace.Grace), 0.2);
}

// The session ends after five minutes without a word, and the next connection is taken for a first one.
TEST_F(Connection, AConnectionAfterTheSessionHasEndedAsksForTheTableAndPlayGoesOn) {
  SitDownAndLead(CasualRoom);
  Rooms().Hold();
  Rooms().GoOffline();
  WaitFor(u"ReconnectDialog"_s);
  // Five seconds past the five-minute limit.
  Advance(305s);
  Rooms().Restore();
  Until([&] { return !IsShown(u"ReconnectDialog"_s); });
  Until([&] { return Rooms().Received("RequestSyncCmd").size() == 1; });

  Until([&] { return Rooms().Sent("SyncCmd").size() == 1; });
  ExpectTheServersTable();

  PlayACard(*this);
  Until([&] { return Rooms().Sent("RoundResultCmd").size() == 1; });
  ExpectTheServersTable();
}

// Unlike GoOffline, Cut needs no Restore here: the client gets back by itself, and the trump is
// chosen after that. A single PlayCardCmd shows that the first card was not sent out twice.
TEST_F(Connection, AHakemWhoReconnectsCanStillChooseAndTheFirstCardShowsOnce) {
  EnterRoom(*this, CasualRoom);
  WaitFor(u"TrumpSelectDialog"_s);
  Rooms().Cut();
  WaitFor(u"ReconnectDialog"_s);
  ChooseTrump(*this, standin::Card::Spades);

  PlayACard(*this);
  EXPECT_THAT(Rooms().Sent("PlayCardCmd"), testing::SizeIs(1));
  ExpectTheServersTable();
}

// The cut falls just before InitCmd, so the client must get its seats from the new connection.
// Equal balances at the end show that the wallet still agrees with the server about the fee.
TEST_F(Connection, ACutBeforeTheSeatsAreShownStillGivesTheWholeTable) {
  Rooms().Before("InitCmd", [&] { Rooms().Cut(); });
  EnterRoom(*this, CasualRoom);
  ChooseTrump(*this, standin::Card::Spades);
  WaitForTurn(*this);
  ExpectTheServersTable();
  EXPECT_EQ(Coins(), Player().Coins);
}

// 11.9 s and then 0.2 s more put the check on either side of the 12 s limit. The streak is set to
// 4 first so that its fall to 0 can be seen: no fee is taken, yet the streak is lost.
TEST_F(Connection, ADeadRoomIsGivenUpAfterTwelveSecondsWithoutAFee) {
  Rooms().GoOffline();
  StartAtHome(*this);
  const int coins = Coins();
  core::Prefs::WinStrikes.Set(4);
  PressEnter(*this, CasualRoom);
  Until([&] { return IsIn(core::Scenes::Game); });
  Advance(11900ms);
  EXPECT_FALSE(IsShown(u"PlayerNotConnectedDialog"_s));
  Advance(200ms);
  ASSERT_TRUE(IsShown(u"PlayerNotConnectedDialog"_s));

  TapAndReturnToMenu(u"PlayerNotConnectedDialog/CloseButton"_s);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 0);
}

class FinalClose : public MatchJourney, public testing::WithParamInterface<std::string> {};

// The server has kept the fee of the match that it opened, so the wallet must not give it back.
TEST_P(FinalClose, LeadsBackToTheMenuWithTheServersBalance) {
  SitDownUntilSeated(CasualRoom);
  // Read once seated, when the fee has already gone, so an unchanged balance means no refund.
  const int coins = Coins();
  Rooms().Close(GetParam());
  Advance(3s);
  ASSERT_TRUE(IsShown(u"PlayerNotConnectedDialog"_s));

  TapAndReturnToMenu(u"PlayerNotConnectedDialog/CloseButton"_s);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Coins(), Player().Coins);
  EXPECT_FALSE(core::Prefs::OnlineRecoverRoomData.Exists());
}
// These reasons share one path through the dialog; ROOM-NOT-FOUND skips it and has its own test
// below.
INSTANTIATE_TEST_SUITE_P(Reason, FinalClose, testing::Values("REJECT", "UNAUTHORIZED", "FORCE-CLOSE"));

// A kick of seat 3 concerns another player and must show nothing. After our own kick, the close
// would by itself bring up PlayerNotConnectedDialog, which must not replace the kick's message.
TEST_F(Connection, AKickKeepsItsDialogWhenTheSocketIsClosedAfterIt) {
  SitDownUntilSeated(CasualRoom);
  const int coins = Coins();
  Rooms().Kick(3);
  Advance(100ms);
  EXPECT_FALSE(IsShown(u"KickDialog"_s));

  Rooms().Kick(Rooms().PersonSeat());
  Rooms().Close("FORCE-CLOSE");
  Advance(3s);
  EXPECT_TRUE(IsShown(u"KickDialog"_s));
  EXPECT_EQ(Coins(), coins);
}

// No button is tapped here: the menu must come within 3 s by itself, with the recovery data gone.
TEST_F(Connection, ARoomThatIsGoneSendsThePlayerBackAtOnce) {
  SitDownUntilSeated(CasualRoom);
  Rooms().Close("ROOM-NOT-FOUND");
  WaitForScene(core::Scenes::MainMenu, 3s);
  EXPECT_FALSE(core::Prefs::OnlineRecoverRoomData.Exists());
}

TEST_F(Connection, BadCommandsAreDroppedAndPlayGoesOn) {
  // Declared before the bad commands so that it is in place when their warnings come.
  const ExpectedWarnings dropped("dropped");
  SitDownUntilSeated(CasualRoom);
  Rooms().Send(standin::hokm_wire::Command("TrumpCallerCmd", {{"Caller", "{2,7}"}}));
  Rooms().Send(standin::hokm_wire::Command("HandResultCmd", {{"WinnerTeamIndex", 9}}));
  Rooms().Send("{}");
  WaitFor(u"TrumpSelectDialog"_s);
  ExpectTheServersTable();
}

}  // namespace
}  // namespace zelmora::test
