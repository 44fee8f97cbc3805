#include "../room/room_fixture.h"
#include "standin/gofish/go_fish_wire.h"

namespace zelmora::standin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string SevensFromSeatThree = R"({"$type":"Zelmora.Common.GoFish.Commands.RequestCardCmd, Assembly-CSharp",)"
                                        R"("TargetIndex":3,"RequestedCardRank":7,"Type":2,"SenderIndex":0})";

class GoFishTableTest : public RoomFixture {
 protected:
  GoFishTableTest() {
    setup.Game = GameMode::GoFish;
    rooms.Script() = {.FirstSeat = 0,
                      .Deals = {{.Hands = {ParseCards("7H 7D 7C 2H 3H")}, .Pile = ParseCards("7S")}},
                      .SetsPerMatch = 1};
    SitDown();
    RunToAvasMove();
    ava.TakePackets();
  }
};

TEST_F(GoFishTableTest, ALuckyDrawCompletesASetAtAPaceThatCanBeShownAndWins) {
  ava.Command(SevensFromSeatThree);
  RunUntil([this] { return rooms.GoFish().Pile.size() == 31; });
  clock.Advance(4999ms);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("RequestCardCmd", "RespondToCardRequestCmd", "DrawCardCmd"));
  clock.Advance(3s);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("CompleteSetCollectedCmd", "UpdateScoresCmd"));

  RunToTheEnd();
  EXPECT_EQ(LastSent("EndGameCmd", "/EndGameResult/CoinsBefore"), 100);
  EXPECT_EQ(LastSent("EndGameCmd", "/EndGameResult/CoinsAfter"), 300);
  EXPECT_EQ(settled.size(), 1U);
}

TEST_F(GoFishTableTest, RefusesEveryDepartureFromAnAsk) {
  const std::pair<const char*, const char*> departures[] = {{":3", ":0"}, {":3", ":4"}, {":7", ":9"},
                                                            {":2", ":8"}, {":0", ":1"}, {"RequestedCardRank", "Rank"}};
  for (const auto& [part, replacement] : departures) {
    ava.Command(Replaced(SevensFromSeatThree, part, replacement));
    EXPECT_EQ(violations.Take().size(), 1U) << part << " -> " << replacement;
  }
  EXPECT_THAT(ava.TakeCommands(), IsEmpty());

  ava.Command(SevensFromSeatThree);
  ava.Command(SevensFromSeatThree);
  EXPECT_EQ(violations.Take().size(), 1U);
}

TEST_F(GoFishTableTest, ASyncCarriesTheTimeLeftAndExcusesTheAskThatItReopens) {
  const std::string askForSync = go_fish_wire::Command("RequestSyncCmd", {}, 0);
  clock.Advance(2s);
  ava.Command(askForSync);
  EXPECT_EQ(LastSent("SyncCmd", "/PlayerTimeoutTimer/Interval").to_number<double>(), 3000);
  EXPECT_EQ(LastSent("SyncCmd", "/PlayersData/0/Hand/$values/0/Rank"), 7);

  ava.Command(SevensFromSeatThree);
  ava.Command(askForSync);
  ava.Command(SevensFromSeatThree);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("SyncCmd", "RequestCardCmd", "SyncCmd"));
}

TEST_F(GoFishTableTest, AsksForAnIdlePlayerTwiceAndThenSendsThemAway) {
  rooms.Script().SetsPerMatch = 13;
  RunToTheEnd();
  const auto asks = rooms.Sent("RequestCardCmd");
  EXPECT_EQ(std::ranges::count_if(asks, [](const auto& ask) { return ask.ends_with(":0}"); }), 2);
  EXPECT_EQ(ava.TakeCommands().back(), "InactiveUserCmd");
  EXPECT_TRUE(settled.at(0).Left);
}

TEST_F(GoFishTableTest, TellsOfAKickedBotAndAnswersALeave) {
  rooms.Kick(2);
  ava.Command(go_fish_wire::Command("LeaveRequestCmd", {}, 0));
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("KickCmd", "UserDisconnectCmd", "LeaveRespondCmd"));
  EXPECT_EQ(LastSent("UserDisconnectCmd", "/DcUserId"), "bot-2");
  EXPECT_EQ(settled.size(), 1U);
}

}  // namespace
}  // namespace zelmora::standin
