/*
 * Plays short matches to their end and checks that the result is booked alike by the server, by
 * the client's wallet and in the data handed to the menu. The fixture lets the room play by
 * itself, so most tests enter, wait for the end dialog and close it. They vary what goes wrong on
 * the way, such as a cut connection, a sparse result or a long pause.
 */
#include "match_journey.h"

namespace zelmora::test {
namespace {

using session::CurrencyType;

class Result : public MatchJourney {
 protected:
  Result() {
    Rooms().Script().Autoplay = true;
    Rooms().Script().TricksPerRound = 1;
    // A match needs two points, and a Cot brings both at once: the ranked test below sees a single
    // hand result with a new score of 2.
    Rooms().Script().HandPerMatch = 2;
    Player().Xp = 5000;
    Player().Trophy = 200;
  }

  const core::GameSceneToMainMenuData& HandedOver() {
    return Get<core::SceneManager>().SceneChangeDataContainer().GameSceneToMainMenuData;
  }

  /// Taps the end dialog away, and answers what the menu is told before it reads and forgets it.
  core::GameSceneToMainMenuData CloseEndDialog() {
    Tap(u"EndGameDialog/Continue"_s);
    // The copy must be taken between the tap and the menu's arrival. HandedOver returns a
    // reference, which would show the emptied data afterwards.
    Until([&] { return HandedOver().MatchFinishedSuccessfully; });
    const auto result = HandedOver();
    WaitForScene(core::Scenes::MainMenu);
    return result;
  }
};

// The end dialog opens while the hands are still revealed, so a banner after the reveal would take its place.
TEST_F(Result, AMatchWinningCotInARankedRoomLeavesTheEndDialogUp) {
  EnterRoom(*this, RankedRoom);
  WaitFor(u"EndGameDialog"_s);
  ASSERT_THAT(Rooms().Sent("HandResultCmd"), testing::ElementsAre(testing::HasSubstr(R"("WinStatus":1,"NewScore":2)")));
  Advance(6s);
  ASSERT_TRUE(IsShown(u"EndGameDialog"_s));

  const auto result = CloseEndDialog();
  EXPECT_TRUE(result.IsGameWinned);
  EXPECT_EQ(result.PrizeCoin, RoomValue(RankedRoom, "prize"));
  EXPECT_EQ(result.PrizeXP, RoomValue(RankedRoom, "end_exp_winner"));
  // 200 is the number of trophies that the fixture gave the player before the match.
  EXPECT_EQ(result.WonTrophy, Player().Trophy - 200);
  EXPECT_EQ(Coins(), Player().Coins);
  EXPECT_EQ(Balance(CurrencyType::Chip), Player().Chips);
  EXPECT_EQ(Balance(CurrencyType::Trophy), Player().Trophy);
  EXPECT_EQ(Get<session::InitDataStore>().User()->loses, 0);
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 1);
  EXPECT_FALSE(core::Prefs::OnlineRecoverRoomData.Exists());
}

TEST_F(Result, TheRoomHearsTheEndAcknowledgedWhileItsDialogIsUp) {
  EnterRoom(*this, RankedRoom);
  WaitFor(u"EndGameDialog"_s);
  Advance(7s);
  EXPECT_TRUE(Rooms().IsAllAcknowledged());
  CloseEndDialog();
}

TEST_F(Result, ACutOverTheLastTrickStillShowsAndBooksALoss) {
  SeatPlayerAt(0);
  // Hands the spades to seat 2, in the other team, while the player stays at seat 0 and so loses.
  CrownWithEverySpade(2);
  Rooms().Before("RoundResultCmd", [&] { Rooms().GoOffline(); });
  EnterRoom(*this, RankedRoom);
  core::Prefs::WinStrikes.Set(3);
  // Asks the server's game, because the client is cut off just before the round's result and
  // cannot know of the end.
  Until([&] { return Rooms().Game().IsFinished(); });
  ASSERT_TRUE(IsShown(u"ReconnectDialog"_s));
  Rooms().Restore();
  WaitFor(u"EndGameDialog"_s);

  const auto result = CloseEndDialog();
  EXPECT_FALSE(result.IsGameWinned);
  EXPECT_EQ(result.PrizeCoin, 0);
  EXPECT_EQ(result.WonTrophy, 0);
  EXPECT_EQ(result.PrizeXP, RoomValue(RankedRoom, "end_exp"));
  EXPECT_EQ(Get<session::Wallet>().XpLevel().UserCurrentAmount, Player().Xp);
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 0);
}

TEST_F(Result, LevelsThatTheServerLeavesOutStayAsTheyAre) {
  SitDownUntilSeated(RankedRoom);
  const int trophies = Balance(CurrencyType::Trophy);
  ASSERT_GT(trophies, 0);
  // The player's entry has coins but neither trophies nor experience. It is sent after the bot's,
  // so it must be found by its id: taking the first entry would give 1 coin instead of 4321.
  const boost::json::object own{{"UserId", Player().Id}, {"CoinsAfter", 4321}};
  const boost::json::object other{{"UserId", "bot-1"}, {"CoinsAfter", 1}};
  Rooms().Send(standin::hokm_wire::Command(
      "EndGameCmd", {{"WinnerTeamIndex", 1}, {"EndUsersResult", boost::json::array{other, own}}}));
  WaitFor(u"EndGameDialog"_s);

  EXPECT_EQ(Coins(), 4321);
  EXPECT_EQ(Balance(CurrencyType::Trophy), trophies);
  EXPECT_EQ(Get<session::Wallet>().XpLevel().UserCurrentAmount, 5000);
}

TEST_F(Result, AFriendlyMatchKeepsItsRoomInTheRecordAndLeavesTheStreakAlone) {
  StartAtHome(*this);
  core::Prefs::WinStrikes.Set(3);
  auto& scenes = Get<core::SceneManager>();
  // Rewrites the data for the game scene once it is ready, so that a casual room is played as a
  // friendly match. The subscription is dropped after sitting down, before another scene change
  // could trigger it.
  Subscription makeFriendly = scenes.SceneReady.Listen([&] {
    const auto match = scenes.SceneChangeDataContainer().MainMenuToGameSceneData.value();
    scenes.SetGameScenePrerequisite(match.SelectedRoomDto, 0, true, match.TrackerId, {});
  });
  SitDownAt(*this, CasualRoom);
  makeFriendly.Reset();
  Until([&] { return ShowsText(Translate(u"Dialog/PwfEndGame/Win/Message"_s)); });

  EXPECT_EQ(core::Prefs::OnlineRecoverRoomData.Get().value().IncompleteFriendlyRoomDto.value().id, CasualRoom);
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 3);
}

TEST_F(Result, AFinishedSinglePlayerMatchWaitsForItsPlayerHoweverLong) {
  SeatPlayerAt(0);
  EnterRoom(*this, SinglePlayerRoom);
  WaitFor(u"EndGameDialog"_s);
  Stage::Current().SetPaused(true);
  // Far beyond the fifteen seconds in the background that end an unfinished single-player match.
  Time.SetUtcNow(Time.UtcNow() + 1min);
  Stage::Current().SetPaused(false);

  EXPECT_TRUE(CloseEndDialog().IsGameWinned);
  EXPECT_FALSE(core::Prefs::SinglePlayerRecoverRoomData.Exists());
}

}  // namespace
}  // namespace zelmora::test
