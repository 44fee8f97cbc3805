#include "../room/room_fixture.h"
#include "standin/hokm/hokm_wire.h"

namespace zelmora::standin {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

const std::string QueenOfHearts =
    R"({"$type":"Zelmora.Common.Hokm.Commands.PlayCardCmd, Assembly-CSharp","HokmCardData":{"$type":)"
    R"("Zelmora.Common.Hokm.Entities.HokmCardData, Assembly-CSharp","Rank":11,"Suit":1},"PlayCardType":0,"Type":2,)"
    R"("Sender":"{0,0}"})";

class HokmTableTest : public RoomFixture {
 protected:
  /// Seat 2 leads its only ace, and ava follows.
  void SitDownBehindALeadOfHearts() {
    rooms.Script() = {
        .FirstSeat = 2,
        .Deals = {{.Hands = {ParseCards("QH 2C"), ParseCards("2H AC AD AS"), ParseCards("AH"), ParseCards("3H")}}},
        .Trump = Card::Spades};
    SitDown();
    RunToAvasMove();
    ava.TakePackets();
  }
  void CallTrump(int trump) { ava.Command(hokm_wire::Command("TrumpSelectCmd", {{"Trump", trump}})); }
  void AskForSync() { ava.Command(hokm_wire::Command("RequestSyncCmd", {{"IsRoomRecovery", false}}, "{0,0}")); }
};

TEST_F(HokmTableTest, RefusesEveryDepartureFromAPlayAndEchoesTheGoodOne) {
  SitDownBehindALeadOfHearts();
  const std::pair<const char*, const char*> departures[] = {
      {R"("Rank":11,"Suit":1)", R"("Rank":1,"Suit":3)"},
      {R"("Rank":11)", R"("Rank":13)"},
      {R"("Rank":11)", R"("Rank":"11")"},
      {R"("Rank":11,"Suit":1)", R"("Suit":1,"Rank":11)"},
      {R"("PlayCardType":0)", R"("PlayCardType":1)"},
      {R"("PlayCardType":0,)", ""},
      {R"("Type":2)", R"("Type":3)"},
      {"Sender", "sender"},
      {"{0,0}", "{0,1}"},
      {", Assembly-CSharp", ""},
      {"PlayCardCmd", "KickCmd"},
      {"{", ""},
  };
  for (const auto& [part, replacement] : departures) {
    ava.Command(Replaced(QueenOfHearts, part, replacement));
    EXPECT_EQ(violations.Take().size(), 1U) << part << " -> " << replacement;
  }

  ava.Command(QueenOfHearts);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("PlayCardCmd"));
  EXPECT_EQ(rooms.Sent().back(), QueenOfHearts);
  ava.Command(QueenOfHearts);
  EXPECT_THAT(violations.Take(), ElementsAre(testing::HasSubstr("not this seat's turn")));
}

TEST_F(HokmTableTest, LeavesTheClientTimeToShowTheSeatsAndTheSecondDeal) {
  rooms.Script() = {.FirstSeat = 1};
  SitDown();
  clock.Advance(2600ms);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("InitCmd"));
  RunUntil([this] { return rooms.Hokm().Now == HokmState::Phase::Playing; });
  clock.Advance(3700ms + 500ms + 1600ms);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("TrumpCallerCmd", "InitialDealCmd", "TrumpSelectCmd", "SecondDealCmd"));
}

TEST_F(HokmTableTest, TheRoomDecidesWhichTrumpsMayBeCalled) {
  rooms.Script() = {.FirstSeat = 0};
  SitDown();
  RunToAvasMove();
  CallTrump(HokmState::Naras);
  EXPECT_EQ(violations.Take().size(), 1U);
  CallTrump(Card::Clubs);
  EXPECT_EQ(rooms.Hokm().Trump, Card::Clubs);

  setup.Id = "forced";
  setup.MatchConfig = {{"ForceSuit", boost::json::object{{"Suit", HokmState::Seras}, {"IconId", "seras"}}}};
  SitDown();
  RunToAvasMove();
  EXPECT_EQ(rooms.Hokm().Trump, HokmState::Seras);
}

TEST_F(HokmTableTest, PlaysForASlowPlayerTakesALateCardBackAndKicksAtTheThirdMiss) {
  SitDownBehindALeadOfHearts();
  clock.Advance(15s);
  EXPECT_TRUE(rooms.AwaitsPerson());
  clock.Advance(1s);
  ava.Command(QueenOfHearts);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("PlayCardCmd", "SyncCmd"));

  RunToTheEnd();
  EXPECT_EQ(rooms.Hokm().Hands[0].size(), 11U);
  EXPECT_EQ(LastSent("KickCmd", "/KickReason"), 1);
  EXPECT_TRUE(settled.at(0).Left);
}

TEST_F(HokmTableTest, ASyncCarriesTheTrickAndTheTimerButNeverAFullTrick) {
  SitDownBehindALeadOfHearts();
  clock.SetUtcNow(std::chrono::sys_days{2030y / 1 / 2});
  clock.Advance(4s);
  AskForSync();
  EXPECT_EQ(LastSent("SyncCmd", "/Sync/CurrentTimerDueDate"), "2030-01-02T00:00:15.000Z");
  EXPECT_EQ(LastSent("SyncCmd", "/Sync/PlayedCard/0/Value/Address"), "{1,0}");
  EXPECT_EQ(LastSent("SyncCmd", "/Sync/Teams/1/Members/0/Deck").as_array().size(), 12U);

  ava.Command(QueenOfHearts);
  RunUntil([this] { return rooms.Hokm().Trick.size() == 4; });
  ava.TakePackets();
  AskForSync();
  clock.Advance(1s);
  EXPECT_THAT(ava.TakeCommands(), ElementsAre("RoundResultCmd", "SyncCmd"));
  EXPECT_EQ(LastSent("RoundResultCmd", "/GameStateHash"), "011012");
}

TEST_F(HokmTableTest, ATrumpCotWinsTheMatchAndIsBooked) {
  rooms.Script() = {.FirstSeat = 2,
                    .Deals = {{.Hands = {WholeSuit(Card::Spades)}}},
                    .Trump = Card::Spades,
                    .StartScores = {4, 6},
                    .Autoplay = true};
  SitDown();
  RunToTheEnd();
  EXPECT_EQ(LastSent("HandResultCmd", "/WinStatus"), 2);
  EXPECT_EQ(LastSent("EndGameCmd", "/EndUsersResult/0/CoinsAfter"), 300);
  ASSERT_EQ(settled.size(), 1U);
  EXPECT_THAT(settled[0].TrophyActions, ElementsAre(Pair(2, 1)));
  EXPECT_THAT(handsWon, ElementsAre(Card::Spades));
  EXPECT_EQ(rooms.Sent("SenarioOptionsCmd").size(), 1U);
}

TEST_F(HokmTableTest, RelaysChatAndPhrasesToTheirSenderToo) {
  SitDown();
  for (const std::string& text :
       {hokm_wire::Command("ChatCmd", {{"HokmMessageType", 1}, {"Message", "سلام"}}, "{0,0}"),
        hokm_wire::Command("SenarioActionCmd", {{"SenarioType", 0}, {"Message", hokm_wire::PhraseOf(0, "Phrase/Sad1")}},
                           "{0,0}")}) {
    ava.Command(text);
    EXPECT_THAT(ava.TakePackets(), Contains(testing::EndsWith(text)));
  }
}

}  // namespace
}  // namespace zelmora::standin
