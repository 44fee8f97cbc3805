/*
 * Drives a Go Fish table through lost connections, senseless messages, removals, leaving and
 * restarts, and checks that play, balances and the hand-over to the menu come out right. Rooms()
 * acts as the server's side: it cuts the line, ignores requests or sends hand-made commands, and
 * keeps what the client sent. Player() is the account in the server's books and Coins() the
 * client's own balance, so several tests compare the two. The hand-over record has to be read
 * before the menu takes it, which fixes the order of the last steps wherever a test returns there.
 */
#include "core/prefs/prefs.h"
#include "journeys/gofish/go_fish_journey.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Holds the steps that the restart, removal and refusal suites below share with the plain
// connection tests.
class GoFishConnection : public GoFishJourney {
 protected:
  // Waits for the record to name this room first, because its other fields mean nothing until
  // then, and for the menu last, because the menu takes the record. A failed ASSERT here ends just
  // this helper, and the calling test runs on.
  void ExpectReturnWithoutGain() {
    ASSERT_TRUE(AdvanceUntil([this] { return HandedToMenu().PlayedRoomId == GoFishRoom; }));
    EXPECT_FALSE(HandedToMenu().IsGameWinned);
    EXPECT_EQ(HandedToMenu().PrizeCoin, 0);
    WaitForScene(core::Scenes::MainMenu);
  }

  /// Closes the dialog without letting time pass, so that the menu has not yet taken the hand-over record.
  void Dismiss(const QString& dialog) {
    WaitFor(dialog);
    // All the waiting is done before the tap; after it the caller can still read the record.
    Advance(1s);
    // A table that was waiting for its state must have given up its block, or the block would
    // still stand while the dialog asks for a tap.
    EXPECT_FALSE(IsShown(u"TouchBlock"_s));
    Tap(Find(dialog + u"/CloseButton"_s));
  }

  /// Leaves the table blocked and waiting for a state that never comes.
  void LoseSyncForGood() {
    // The order matters: the client asks for the state once it is back, and a request answered in
    // between would free the table again.
    Rooms().Ignore("RequestSyncCmd");
    Rooms().Cut();
    WaitFor(u"TouchBlock"_s);
  }
};

TEST_F(GoFishConnection, AWrongHashAsksOnceForTheStateAndShowsNothing) {
  Rooms().SpoilNextHash();
  SitDown();
  // Matches the whole list of received commands, so a second request or any other command from the
  // client fails here too.
  EXPECT_THAT(Rooms().Received(), ElementsAre(HasSubstr(R"("Type":8,"SenderIndex":1})")));
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
  EXPECT_FALSE(IsShown(u"TouchBlock"_s));

  Ask(7, 3);
  WaitForCommand("CompleteSetCollectedCmd");
  ExpectTableToComeRight();
  PressKey(Qt::Key_A);
  Advance(100ms);
  // One request came from the wrong hash and the other follows the A key, so the turn played in
  // between has asked for nothing.
  EXPECT_EQ(Rooms().Received("RequestSyncCmd").size(), 2U);
}

TEST_F(GoFishConnection, ASyncResumesTheTimerAndMayLeaveASeatOut) {
  SitDown();
  LoseSyncForGood();
  // Sent by hand because the room now ignores requests. It names no seats at all, and the table
  // must still come right with the players it has.
  Rooms().Send(wire::Command(
      "SyncCmd",
      {{"PlayerTurnIndex", Me}, {"DeckCount", 32}, {"PlayerTimeoutTimer", boost::json::object{{"Interval", 5000.0}}}}));
  Advance(100ms);
  // An interval of 5000 has to show as a quarter, so a full turn counts as 20,000. Read as
  // milliseconds, the 100 ms that have passed take off just 0.005, well within the tolerance.
  EXPECT_NEAR(Seat(Me).property("playerInfo").value<table::PlayerInfo*>()->TimerRemainingAmount(), 0.25, 0.02);
  EXPECT_FALSE(IsShown(u"TouchBlock"_s));
  ExpectTableToComeRight();
}

TEST_F(GoFishConnection, ACutDuringAnUntakenDrawGivesTheCardOnce) {
  SitDown();
  Ask(7, 2);
  WaitForCommand("DrawCardCmd");
  Advance(300ms);
  Rooms().Cut();
  WaitFor(u"ReconnectDialog"_s);
  WaitForCommand("SyncCmd");
  WaitForCommand("ChangeTurnCmd", 2);
  ExpectTableToComeRight();
  // If both the draw and the sync gave the card, the hand would hold seven.
  EXPECT_EQ(Seat(Me).Deck().Cards().size(), 6U);
  EXPECT_FALSE(IsShown(u"ReconnectDialog"_s));
}

TEST_F(GoFishConnection, ACutBeforeTheDealSeatsThePlayersFromTheSyncWithoutAFee) {
  const int coinsBefore = Player().Coins;
  // Has to be set before SitDown, during which the deal takes place. The client then misses
  // StartGameCmd and learns the players from the sync.
  Rooms().Before("StartGameCmd", [this] { Rooms().Cut(); });
  SitDown();
  EXPECT_THAT(Rooms().Received("RequestSyncCmd"), ElementsAre(HasSubstr(R"("SenderIndex":1})")));
  EXPECT_EQ(Coins(), coinsBefore);

  Ask(7, 3);
  WaitForCommand("CompleteSetCollectedCmd");
  ExpectTableToComeRight();
}

// The session ends after five minutes without a word, and the next connection is taken for a first one.
TEST_F(GoFishConnection, AConnectionAfterTheSessionHasEndedAsksForTheState) {
  SitDown();
  Rooms().Hold();
  Rooms().GoOffline();
  WaitFor(u"ReconnectDialog"_s);
  Advance(305s);
  Rooms().Restore();
  ASSERT_TRUE(AdvanceUntil([this] { return !Rooms().Received("RequestSyncCmd").empty(); }));
  WaitForCommand("SyncCmd");
  ExpectTableToComeRight();
  EXPECT_FALSE(IsShown(u"ReconnectDialog"_s));
}

// The first request reaches a room that has not dealt, which has no state to answer with.
TEST_F(GoFishConnection, ADealAfterAnUnansweredRequestAsksAgainAfterAWhile) {
  Rooms().Before("StartGameCmd", [this] {
    Rooms().Ignore("RequestSyncCmd");
    Rooms().Cut();
  });
  EnterRoom(*this, GoFishRoom);
  ASSERT_TRUE(AdvanceUntil([this] { return !Rooms().Received("RequestSyncCmd").empty(); }));
  Rooms().Restore();
  // Together with the next wait this brackets the pause: nothing new after 2 s, a second request
  // by 3.5 s.
  Advance(2s);
  EXPECT_EQ(Rooms().Received("RequestSyncCmd").size(), 1U);

  Advance(1500ms);
  EXPECT_EQ(Rooms().Received("RequestSyncCmd").size(), 2U);
  WaitForCommand("SyncCmd");
  ExpectTableToComeRight();
}

TEST_F(GoFishConnection, ACutJustBeforeTheEndStillShowsAndBooksTheResult) {
  // One completed set now ends the match, so a single successful question leads to the result.
  Rooms().Script().SetsPerMatch = 1;
  Rooms().Before("EndGameCmd", [this] { Rooms().Cut(); });
  SitDown();
  // With no sync to help, the result can reach the table only through the end command itself.
  Rooms().Ignore("RequestSyncCmd");
  Ask(7, 3);
  WaitFor(u"EndGameDialog"_s);
  EXPECT_EQ(Coins(), Player().Coins);
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 1);

  Advance(5s);
  Tap(Find(u"EndGameDialog/Continue"_s));
  // Read straight after the tap, while the record is still there.
  EXPECT_TRUE(HandedToMenu().IsGameWinned);
  EXPECT_EQ(HandedToMenu().PrizeCoin, 100);
  WaitForScene(core::Scenes::MainMenu);
}

// The end's panel takes down the toast of a player who left just before it, which would otherwise hide part of it.
TEST_F(GoFishConnection, TheEndTakesDownTheToastOfAPlayerWhoJustLeft) {
  Rooms().Script().SetsPerMatch = 1;
  SitDown();
  Ask(7, 3);
  WaitForCommand("CompleteSetCollectedCmd");
  Advance(2s);
  Rooms().Leave(2);
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown(u"PlayerLeftToast"_s); }));
  const Duration left = Time.Elapsed();
  WaitFor(u"EndGameDialog"_s);
  ASSERT_LT(Time.Elapsed() - left, 2s) << "the toast would have gone by itself";
  EXPECT_FALSE(IsShown(u"PlayerLeftToast"_s));
}

TEST_F(GoFishConnection, AResultWithoutLevelsKeepsTheTrophies) {
  Player().Trophy = 120;
  SitDown();
  const auto trophies = [this] { return Get<session::Wallet>().Balance(session::CurrencyType::Trophy); };
  const int before = trophies();
  // With a balance of 0, a result that wiped the trophies would pass unnoticed.
  ASSERT_GT(before, 0);
  // The result carries a coin balance and nothing about levels or trophies: the 700 must be taken
  // over as it stands, the trophies left alone.
  Rooms().Send(wire::End(Player().Id, Me, false, 0, {{"CoinsAfter", 700}}));
  WaitFor(u"EndGameDialog"_s);
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(trophies(), before);
}

TEST_F(GoFishConnection, PlayGoesOnAfterNonsense) {
  SitDown();
  const ExpectedWarnings dropped(u"A room command was dropped"_s);
  const auto card = [](int rank) { return boost::json::object{{"Rank", rank}, {"Suit", 1}}; };
  // Eight messages, of which four must give the warning counted below; the others must pass
  // without it. The last one removes another player, so it must not end the game for this one.
  for (const std::string& text :
       {std::string("not JSON"), std::string(R"({"Type": 13, "KickedPlayerIndex": 1})"),
        std::string(R"({"$type": "Zelmora.Common.GoFish.Commands.KickCmd, X", "Type": 99, "KickedPlayerIndex": 1})"),
        wire::Command("DrawCardCmd", {{"PlayerIndex", Me}, {"Card", card(0)}}),
        wire::Command("DrawCardCmd", {{"PlayerIndex", 9}, {"Card", card(5)}}),
        wire::Command("ChangeTurnCmd", {{"CurrentPlayerIndex", 9}}),
        wire::Command("RequestCardCmd", {{"TargetIndex", 9}, {"RequestedCardRank", 5}}, 2),
        wire::Command("InactiveUserCmd", {{"KickedPlayerIndex", 2}})}) {
    Rooms().Send(text);
  }
  Ask(7, 3);
  WaitForCommand("CompleteSetCollectedCmd");
  ExpectTableToComeRight();
  EXPECT_EQ(dropped.Count(), 4);
  EXPECT_THAT(Rooms().Received("RequestSyncCmd"), IsEmpty());
}

TEST_F(GoFishConnection, LeavingWaitsForTheServerAndForgetsTheRoomToRejoin) {
  SitDown();
  // Starts from 3, and the rejoin data below from a set value, so that the clearing checked at the
  // end can be seen.
  core::Prefs::WinStrikes.Set(3);
  core::Prefs::OnlineRecoverRoomData.Set(core::RecoverRoomData());
  EXPECT_FALSE(IsShown(u"LeftMark"_s));
  Rooms().Leave(2);
  WaitFor(u"PlayerLeftToast"_s);
  Advance(5s);
  // The toast has gone; the seat still shows who left.
  ASSERT_EQ(FindAll(u"LeftMark"_s).size(), 1U);
  EXPECT_TRUE(IsShown(u"RightSeat/LeftMark"_s)) << "The mark lies on the seat of the one who left.";
  EXPECT_EQ(TextOf(u"LeftMark"_s), Translate(u"Scene/Game/SeatLeft"_s));

  // Without an answer from the room the client must stay at the table, which the check after 2 s
  // shows.
  Rooms().Ignore("LeaveRequestCmd");
  // The back key asks as the leave button does, and shuts the question again.
  PressBack();
  Advance(300ms);
  ASSERT_TRUE(IsShown(u"QuitDialog"_s));
  PressBack();
  Advance(300ms);
  EXPECT_FALSE(IsShown(u"QuitDialog"_s));
  Tap(u"Leave"_s);
  Tap(u"QuitDialog/Yes"_s);
  Advance(2s);
  // One command in all: opening the question and shutting it with the back key has sent nothing.
  EXPECT_THAT(Rooms().Received(), ElementsAre(HasSubstr(R"("Type":12,"SenderIndex":1})")));
  EXPECT_TRUE(IsIn(core::Scenes::GoFish));

  // The answer to the leave request now arrives at a blocked table and must still lead out.
  LoseSyncForGood();
  Rooms().Leave(Me);
  Rooms().Send(wire::Command("LeaveRespondCmd", {{"LeavedUserIndex", Me}}));
  ExpectReturnWithoutGain();
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 0);
  EXPECT_FALSE(core::Prefs::OnlineRecoverRoomData.Get());
}

TEST_F(GoFishConnection, AMissingRoomLeadsStraightBackWithoutARefund) {
  SitDown();
  const int coins = Coins();
  Rooms().Close("ROOM-NOT-FOUND");
  ASSERT_TRUE(AdvanceUntil([this] { return HandedToMenu().PlayedRoomId == GoFishRoom; }));
  // Compared as soon as the record is written, before the test goes on to the menu.
  EXPECT_EQ(Coins(), coins);
  ExpectReturnWithoutGain();
}

/// Go Fish has no rejoin, so a client that starts again in mid-game must show the server's books at once, and the
/// server must book nothing later behind its back.
class GoFishRestart : public GoFishConnection, public testing::WithParamInterface<bool> {
 protected:
  bool PlayHasBegun() const { return GetParam(); }
  int Balance(session::CurrencyType type) { return Get<session::Wallet>().Balance(type); }
};

TEST_P(GoFishRestart, ShowsTheServersBalancesWithoutAnotherSignIn) {
  Player().Trophy = 50;
  const int coinsBefore = Player().Coins;
  if (PlayHasBegun()) {
    SitDown();
  } else {
    // Offline before entering, so that the room cannot deal and the game stays unstarted.
    Rooms().GoOffline();
    EnterRoom(*this, GoFishRoom);
    ASSERT_FALSE(Rooms().Game().HasStarted());
  }
  Kill();
  Rooms().Restore();
  StartToMenu();

  // Either way no game is left running that could book something later.
  EXPECT_TRUE(Rooms().Game().IsFinished() || !Rooms().Game().HasStarted());
  // A begun game costs the fee, one leave and some of the 50 trophies; one that never started
  // gives a single refund and leaves coins and trophies as they were.
  EXPECT_EQ(Player().Coins, PlayHasBegun() ? coinsBefore - Fee : coinsBefore);
  EXPECT_EQ(Player().Leaves, PlayHasBegun() ? 1 : 0);
  EXPECT_EQ(Server().Results().FeesOf(Player().Id).Refunded.size(), PlayHasBegun() ? 0U : 1U);
  EXPECT_EQ(Player().Trophy < 50, PlayHasBegun());
  Advance(3min);
  EXPECT_EQ(Balance(session::CurrencyType::Coin), Player().Coins);
  EXPECT_EQ(Balance(session::CurrencyType::Chip), Player().Chips);
  EXPECT_EQ(Balance(session::CurrencyType::Trophy), Player().Trophy);
  // One for each of the two starts, so the balances above came without a third.
  EXPECT_EQ(Server().Log().Count("General/InitData"), 2);
}

INSTANTIATE_TEST_SUITE_P(PlayHasBegun, GoFishRestart, testing::Bool());

class GoFishRemoval : public GoFishConnection, public testing::WithParamInterface<const char*> {};

TEST_P(GoFishRemoval, IsShownEvenWhileTheTableWaitsForItsState) {
  SitDown();
  core::Prefs::WinStrikes.Set(3);
  LoseSyncForGood();
  Rooms().Send(wire::Command(GetParam(), {{"KickedPlayerIndex", Me}}));
  WaitFor(u"KickDialog"_s);
  // The dialog has to outlast the loss of the connection as well.
  Rooms().Cut();
  Dismiss(u"KickDialog"_s);
  ExpectReturnWithoutGain();
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(By, GoFishRemoval, testing::Values("KickCmd", "InactiveUserCmd"));

// Derives from the removal suite for its parameter type; the values here are reasons for closing
// the connection, not command names. Tests belong to the suite they are written for, so the
// removal test does not run with them.
class GoFishRefusal : public GoFishRemoval {};

// The server has kept the fee of the game that it dealt, so the wallet must not give it back.
TEST_P(GoFishRefusal, SaysSoAndKeepsTheServersBalance) {
  // Taken before SitDown, since the deal takes the fee.
  const int coinsBefore = Player().Coins;
  SitDown();
  Rooms().Close(GetParam());
  Dismiss(u"PlayerNotConnectedDialog"_s);
  EXPECT_EQ(Coins(), coinsBefore - Fee);
  EXPECT_EQ(Coins(), Player().Coins);
  ExpectReturnWithoutGain();
}

INSTANTIATE_TEST_SUITE_P(By, GoFishRefusal, testing::Values("REJECT", "UNAUTHORIZED", "FORCE-CLOSE"));

}  // namespace
}  // namespace zelmora::test
