#include "journeys/races/race_journey.h"
#include "liveops/events/dialogs/live_ops_lost_dialog.h"
#include "standin/matchmaking/matchmaker.h"
#include "standin/room/rooms.h"

namespace zelmora::test {
namespace {

using core::LiveOpsScoreType;
using core::Prefs::LiveOpsPreviousScore;

class Racing : public RaceJourney {
 protected:
  /// The next match is one hand, which the player wins with every spade.
  void RigAWinInSpades() {
    standin::Deal deal;
    deal.Hands.at(0) = standin::WholeSuit(standin::Card::Spades);
    Server().Matchmaking().FirstSeat = 0;
    Server().Rooms().Script() = {.FirstSeat = 0,
                                 .Deals = {deal},
                                 .Trump = standin::Card::Spades,
                                 .TricksPerRound = 1,
                                 .HandPerMatch = 1,
                                 .Autoplay = true};
  }
};

class RacingLooks : public BilingualRaceJourney {};
ZELMORA_IN_BOTH_LANGUAGES(RacingLooks);

class RacingAtTheTable : public Racing, public testing::WithParamInterface<Tongue> {
 protected:
  RacingAtTheTable() { Speak(GetParam()); }
};
ZELMORA_IN_BOTH_LANGUAGES(RacingAtTheTable);

TEST_P(RacingLooks, ARunningRaceIsShownByRankAndThePlayersCarDrives) {
  Races().Seat(Player(), PaidRace, {7, 2, 9, 0, 8});
  StartAtHome(*this);
  LiveOpsPreviousScore(0, LiveOpsScoreType::Car).Set(4);
  Advance(3s);
  Tap(u"GrandRaceButton"_s);
  const auto* lane = WaitFor(u"MyRaceRow/Lane"_s);
  EXPECT_NEAR(lane->property("progress").toDouble(), 0.4, 0.06);
  const double from = PointOf(Find(u"MyRaceRow/Car"_s)).x();
  Advance(1100ms);
  EXPECT_DOUBLE_EQ(lane->property("progress").toDouble(), 0.7);
  EXPECT_EQ(PointOf(Find(u"MyRaceRow/Car"_s)).x() > from, GetParam() == Tongue::English);
  EXPECT_EQ(LiveOpsPreviousScore(0, LiveOpsScoreType::Car).Get(), 7);

  QStringList scores;
  for (const auto* score : FindAll(u"RaceView/Score"_s)) scores << score->property("text").toString();
  EXPECT_EQ(scores.join(u' '), u"9 8 7 2 0"_s);
  EXPECT_EQ(FindAll(u"RaceView/Reward"_s).size(), 1U);
  EXPECT_THAT(Find(u"RaceView/Timer"_s)->property("text").toString().toStdString(), testing::HasSubstr(":59:"));
  Shoot(u"view"_s);
  // A car has driven the share of its road that its score has of the goal: with none, it stands at the start line.
  const bool rtl = GetParam() == Tongue::Persian;
  for (QQuickItem* row : FindAll(u"RaceView/Lane"_s)) {
    const QRectF car = DrawnRect(row->findChild<QQuickItem*>(u"Car"_s));
    const QRectF road = DrawnRect(row->findChild<QQuickItem*>(u"Road"_s));
    const double driven = rtl ? road.right() - car.right() : car.left() - road.left();
    EXPECT_NEAR(driven / (road.width() - car.width()), row->property("progress").toDouble(), 0.04)
        << row->property("score").toInt();
  }

  Tap(u"MyRaceRow"_s);
  Server().Inject("user/getOtherUserProfile", Fault::Status(500));
  Tap(u"RaceRow"_s);
  Advance(200ms);
  EXPECT_EQ(Server().Log().Count("user/getOtherUserProfile"), 1);
  Tap(u"RaceRow"_s);
  WaitFor(u"PlayerCard"_s);
  Find<ui::Dialog>()->Close();

  Tap(u"RaceView/Help"_s);
  WaitForText(u"LiveOps/GrandRace/Description_Tutorial"_s);
  EXPECT_FALSE(IsShown(u"RaceStart/Join"_s));
  Shoot(u"tutorial"_s);
  CloseDialog();
  Tap(u"RaceView/Play"_s);
  WaitFor(u"HomePage/Carousel"_s);
}

TEST_P(RacingLooks, AWinIsClaimedOnceAndALossIsTold) {
  Race(FreeRace)["RestSeconds"] = 10;
  Races().Seat(Player(), FreeRace, {4, 1, 3, 0, 2});
  Races().Seat(Player(), PaidRace, {3, 9});
  StartAtHome(*this);

  Races().Score(Player(), FreeRace, 0, 1);
  Server().Inject("ClaimLiveOpsPrize", Fault::Error("busy"));
  WaitFor(u"RaceView"_s);
  EXPECT_FALSE(IsShown(u"RaceView/Play"_s));
  WaitFor(u"RaceView/Won"_s);
  // Shot once the win's confetti has fallen.
  Advance(2600ms);
  Shoot(u"view_won"_s);
  // The claim has failed, so the next refresh shows the race and claims again.
  CloseDialog();
  Controller().GetLiveOpsData();
  // The prize's celebration waits until the race that won it is closed.
  WaitFor(u"RaceView/Won"_s);
  Advance(2600ms);
  CloseDialog();
  WaitFor(u"Celebration"_s);
  Advance(2s);
  EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), 800);
  EXPECT_TRUE(IsShown(u"Celebration/Prize"_s));
  Shoot(u"celebration"_s);
  // A repeated claim pays nothing more.
  Controller().ClaimLiveOps(0);
  Advance(200ms);
  EXPECT_EQ(Server().Log().Count("ClaimLiveOpsPrize"), 3);
  EXPECT_EQ(Player().Celebrations.size(), 1U);
  Tap(u"Celebration/Claim"_s);
  Advance(1s);
  ExpectShownCoins(1100);
  EXPECT_EQ(Player().Coins, 1100);
  EXPECT_TRUE(IsShown(u"RaceButton/RejoinTimer"_s));
  Shoot(u"resting"_s);

  Races().Score(Player(), PaidRace, 1, 1);
  WaitFor(u"RaceView/Lost"_s);
  EXPECT_FALSE(IsShown(u"RaceView/Mission"_s));
  EXPECT_EQ(Server().Log().Count("ClaimLiveOpsPrize"), 3);
  Shoot(u"view_lost"_s);
  WaitFor(u"RaceButton/Start"_s);

  auto& dialogs = Get<ui::IDialogManager>();
  dialogs.ShowDialog({.Type = ui::DialogType::LiveOpsLost,
                      .DialogShow = ui::DialogShow::STACK,
                      .BeforeShowData = liveops::LiveOpsLostShowData{&dialogs, &Controller()}});
  Shoot(u"lost"_s);
  const int before = ListCalls();
  Tap(u"RaceLost/Ok"_s);
  Advance(200ms);
  EXPECT_EQ(ListCalls(), before + 1);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
}

TEST_P(RacingAtTheTable, AHandScoresAtTheTableAndFliesToTheButton) {
  Races().Seat(Player(), FreeRace);
  RigAWinInSpades();
  // A server that ends the match a little later leaves the flag its own moment before the result covers it.
  Server().Rooms().Script().Pace.HokmAfterLastHand = 4s;
  EnterRoom(*this, 1);
  const auto* mark = WaitFor(u"RaceCounter/Mark"_s, 60s);
  EXPECT_EQ(mark->property("source"), u"races/mark_spades"_s);
  Advance(300ms);
  // The flag has waved into its place and the car has driven in, and the match's result has not yet covered them.
  Advance(2s);
  ASSERT_FALSE(IsShown(u"EndGameDialog"_s));
  EXPECT_EQ(Find(u"RaceCounter/Flag"_s)->opacity(), 1);
  // The hall's lanterns hang in from the sides by a share of the width, so the flag keeps left of the right one on
  // every shape; in Persian the car drives in from the right, as on the race's own track.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    Advance(300ms);
    const QRectF flag = DrawnRect(Find(u"RaceCounter/Flag"_s));
    EXPECT_LT(flag.right(), 0.9 * size.width()) << size.width() << "x" << size.height();
    EXPECT_GT(flag.left(), 0.6 * size.width()) << size.width() << "x" << size.height();
  }
  Resize(Phone);
  const auto* flagItem = Find(u"RaceCounter/Flag"_s);
  EXPECT_EQ(flagItem->mapToScene({flagItem->width(), 0}).x() < flagItem->mapToScene({0, 0}).x(),
            GetParam() == Tongue::Persian);
  Shoot(u"table_flag"_s);
  WaitFor(u"EndGameDialog"_s, 30s);
  Advance(8s);
  EXPECT_EQ(Find(u"RaceCounter/Flag"_s)->opacity(), 1);
  Server().Push(standin::PushKind::SpecificLiveOpsScore, standin::JsonObject{{"TrumpSuit", 6}, {"Score", 1}});
  Advance(200ms);
  EXPECT_EQ(Find(u"RaceCounter/Flag"_s)->opacity(), 0);
  EXPECT_EQ(mark->property("source"), u"races/mark_spades"_s);

  Tap(u"EndGameDialog/Continue"_s);
  WaitForScene(core::Scenes::MainMenu);
  Advance(2s);
  Tap(u"HeaderBackButton"_s);
  WaitFor(u"RaceButton/HitGlow"_s, 5s);
  EXPECT_EQ(LiveOpsPreviousScore(0, LiveOpsScoreType::Splash).Get(), 1);
}

TEST_F(Racing, AnOpenRaceOffersItselfAfterTheFirstMatch) {
  RigAWinInSpades();
  StartToMenu();
  Advance(1s);
  EXPECT_FALSE(IsShown(u"RaceStart"_s));
  EnterRoom(*this, 1);
  WaitFor(u"EndGameDialog"_s, 60s);
  Tap(u"EndGameDialog/Continue"_s);
  WaitForScene(core::Scenes::MainMenu);
  WaitFor(u"RaceStart"_s, 5s);
}

TEST_F(Racing, BrokenDetailsAreShownAsFarAsTheyGo) {
  Races().Seat(Player(), FreeRace, {3});
  StartAtHome(*this);
  Server().Inject("GetLiveOpsData", Fault::Body(R"({"Users": [], "State": 2})"));
  Tap(u"RaceButton"_s);
  Advance(300ms);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);

  Server().Inject("GetLiveOpsData", Fault::Edit([](standin::JsonValue& race) {
                    standin::Overlay(race, standin::JsonObject{{"MetaData", "{"}, {"LiveOpsGoal", 0}});
                    race.at("Users").at(1) = nullptr;
                    race.at("Users").at(2).at("Rank") = -5;
                    standin::Overlay(race.at("Users").at(2), standin::JsonObject{{"UserId", "77"}, {"Username", ""}});
                  }));
  Tap(u"RaceButton"_s);
  WaitFor(u"RaceView"_s);
  Advance(1100ms);
  EXPECT_TRUE(Controller().IsAnyViewDialogOpen());
  EXPECT_EQ(FindAll(u"RaceView/Lane"_s).size(), 4U);
  EXPECT_TRUE(ShowsText(u"Guest_77"_s));
  EXPECT_EQ(Find(u"MyRaceRow/Lane"_s)->property("progress"), 0);
}

}  // namespace
}  // namespace zelmora::test
