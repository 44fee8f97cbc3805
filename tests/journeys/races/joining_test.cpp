/*
 * Takes a player from the home screen's race buttons through the start dialog to the server's
 * answer, and checks what the wallet, header and dialogs say after each outcome. A fault injected
 * before the tap decides how the join request goes. The sums follow from the fixture's 800 coins
 * and the paid race's fee of 500: 300 means the fee is held, 800 that it was not kept.
 */
#include "journeys/races/race_journey.h"
#include "liveops/events/dialogs/live_ops_failed_dialog.h"

namespace zelmora::test {
namespace {

class Joining : public RaceJourney {};
class JoiningLooks : public BilingualRaceJourney {};
ZELMORA_IN_BOTH_LANGUAGES(JoiningLooks);

TEST_P(JoiningLooks, APaidRaceTakesItsFeeSearchesAndStarts) {
  // The search must outlast the checks made during it: ExpectShownCoins alone lets two seconds
  // pass, and the picture takes more.
  Race(PaidRace)["SearchSeconds"] = 6;
  StartAtHome(*this);
  Advance(1s);
  Shoot(u"home"_s);
  Tap(u"RaceButton"_s);
  EXPECT_FALSE(IsShown(u"RaceStart/Gate"_s));
  Shoot(u"start_free"_s);
  CloseDialog();

  Server().Inject("JoinLiveOps", Fault::Body(R"({"Joined": false})"));
  JoinPaidRace();
  WaitFor(u"RaceJoinFailed"_s);
  ExpectShownCoins(800);
  // A refused entry shows the start gate shut before the player's car, not the end of a race.
  EXPECT_TRUE(IsShown(u"RaceJoinFailed/Gate"_s));
  Shoot(u"join_failed"_s);
  Tap(u"RaceJoinFailed/Ok"_s);

  Tap(u"GrandRaceButton"_s);
  Shoot(u"start_paid"_s);
  Tap(u"RaceStart/Join"_s);
  ExpectShownCoins(300);
  EXPECT_EQ(Player().Coins, 300);
  EXPECT_TRUE(IsShown(u"RaceStart/SearchPanel"_s));
  EXPECT_TRUE(IsShown(u"GrandRaceButton/Searching"_s));
  Shoot(u"searching"_s);

  WaitFor(u"RaceView"_s);
  CloseDialog();
  WaitFor(u"GrandRaceButton/Timer"_s);
  EXPECT_FALSE(IsShown(u"RaceStart"_s));
}

// With 300 coins against a fee of 500 the join ends on the client: no request is logged, so there
// is nothing to refund.
TEST_F(Joining, TooFewCoinsLeadToTheShopAndCostNothing) {
  Player().Coins = 300;
  StartAtHome(*this);
  JoinPaidRace();
  WaitForText(u"Alert/NotEnoughCoinToPlay"_s);
  ExpectShownCoins(300);
  EXPECT_EQ(Server().Log().Count("JoinLiveOps"), 0);
  Tap(u"CloseButton"_s);
  EXPECT_FALSE(IsShown(u"RaceStart"_s));
}

TEST_F(Joining, TheFeeComesBackOnlyWhenThePlayerIsSurelyNotIn) {
  StartAtHome(*this);
  Server().Inject("JoinLiveOps", Fault::Error("full"));
  JoinPaidRace();
  Tap(u"RaceJoinFailed/Ok"_s);
  ExpectShownCoins(800);

  // The kind is torn down under the open dialog.
  Tap(u"GrandRaceButton"_s);
  // The failed list removes the button but leaves the start dialog open, so Join is tapped for a
  // kind that no longer exists.
  Server().Inject("GetActiveLiveOps", Fault::Error("busy"));
  Await(Controller().GetLiveOpsData());
  ASSERT_FALSE(IsShown(u"GrandRaceButton"_s));
  Tap(u"RaceStart/Join"_s);
  Tap(u"RaceJoinFailed/Ok"_s);
  ExpectShownCoins(800);
  // The fault is used up, so this pass brings back the button that JoinPaidRace taps next.
  Await(Controller().GetLiveOpsData());

  // Unlike a refusal, silence leaves open whether the server let the player in, so the fee stays
  // paid.
  Server().Inject("JoinLiveOps", Fault::Silence());
  JoinPaidRace();
  Tap(u"RaceJoinFailed/Ok"_s);
  ExpectShownCoins(300);
}

TEST_F(Joining, TheFeeComesBackWithoutAConnection) {
  StartAtHome(*this);
  Tap(u"GrandRaceButton"_s);
  // The refusal has to be lasting and in place before the cut, or the client would simply connect
  // again.
  Server().Inject("core/ws/event", Fault::Status(503).Always());
  Server().Events().Cut(Player().Id);
  Tap(u"RaceStart/Join"_s);
  WaitFor(u"RaceJoinFailed"_s, 1s);
  ExpectShownCoins(800);
}

TEST_F(Joining, ACancelledJoinKeepsTheFeeAndTheSearch) {
  StartAtHome(*this);
  // The server takes the join and only its answer is lost. Cancelling therefore ends the wait, not
  // the entry, and the race still starts.
  Server().Inject("JoinLiveOps", Fault::LostAnswer());
  JoinPaidRace();
  Tap(u"TouchBlockCancel"_s);
  ExpectShownCoins(300);
  EXPECT_TRUE(IsShown(u"RaceStart/SearchPanel"_s));
  WaitFor(u"RaceView"_s);
}

TEST_F(Joining, AnExpiredSearchIsRefundedOrTold) {
  for (const int race : {FreeRace, PaidRace}) {
    Race(race)["FindsOpponents"] = false;
    Race(race)["SearchSeconds"] = 3;
  }
  StartAtHome(*this);
  JoinPaidRace();
  // This check uses two of the search's three seconds, so it still sees the fee held.
  ExpectShownCoins(300);
  WaitFor(u"GrandRaceButton/Start"_s);
  ExpectShownCoins(800);
  EXPECT_EQ(Player().Coins, 800);
  EXPECT_FALSE(IsShown(u"RaceStart"_s));

  // The free race has no fee to give back, so its expired search is told in an alert instead.
  Tap(u"RaceButton"_s);
  Tap(u"RaceStart/Join"_s);
  WaitForText(u"Alert/ThereIsNoPlayer"_s);
  Tap(u"CloseButton"_s);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
}

TEST_F(Joining, ARaceThatStartsWaitsBehindTheQuitQuestion) {
  Race(FreeRace)["SearchSeconds"] = 3;
  StartAtHome(*this);
  Tap(u"RaceButton"_s);
  Tap(u"RaceStart/Join"_s);
  PressBack();
  WaitFor(u"CloseGame"_s);
  EXPECT_FALSE(IsShown(u"RaceStart"_s));

  // The race starts while the player is being asked; the board waits until the question is gone.
  WaitFor(u"RaceButton/Timer"_s);
  Advance(1s);
  EXPECT_TRUE(IsShown(u"CloseGame"_s));
  EXPECT_FALSE(IsShown(u"RaceView"_s));
  PressBack();
  WaitFor(u"RaceView"_s);
  EXPECT_FALSE(IsShown(u"CloseGame"_s));
  Tap(u"RaceView/Play"_s);
  WaitFor(u"HomePage/Carousel"_s);
  Advance(1s);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
}

TEST_F(Joining, ARefundBeyondTheCounterKeepsItsTop) {
  constexpr int Top = std::numeric_limits<int>::max();
  StartAtHome(*this);
  // Top - 2 plus 500 does not fit an int; the balance has to stop at Top instead of wrapping
  // round.
  Server().Push(standin::PushKind::LiveOpsRefund,
                standin::JsonObject{{"RefundAmount", 500}, {"UserBeforeCoin", Top - 2}});
  ASSERT_TRUE(AdvanceUntil([&] { return Get<session::Wallet>().Balance(session::CurrencyType::Coin) != 800; }, 5s));
  EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), Top);
}

TEST_F(Joining, AFailureGivenACloseActionRunsItWhenItCloses) {
  StartAtHome(*this);
  int closed = 0;
  auto& dialogs = Get<ui::IDialogManager>();
  // The action counts through a reference to a local, so the dialog has to close before the test
  // returns.
  dialogs.ShowDialog({.Type = ui::DialogType::LiveOpsJoinFailed,
                      .DialogShow = ui::DialogShow::STACK,
                      .BeforeShowData = liveops::LOJoinFailedShowData{[&closed] { ++closed; }}});
  WaitFor(u"RaceJoinFailed"_s);
  EXPECT_EQ(closed, 0);
  Tap(u"RaceJoinFailed/Ok"_s);
  Advance(200ms);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
}

}  // namespace
}  // namespace zelmora::test
