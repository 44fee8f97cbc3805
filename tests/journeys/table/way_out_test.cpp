/*
 * Journeys through the ways a player's time at a table ends: by his own choice, by a kick, a lost
 * connection or a server message, or with the rewards of a finished match. The quit tests bring
 * the table to the player's turn and hold it there, so that play stands still while they read the
 * question. Those that go on to leave do so through ConfirmLeaving, which checks the requests the
 * room received. LeaveThrough serves the dialogs that open by themselves and offer only the way to
 * the menu. One test follows an opponent's leaving instead, and plays on.
 */
#include "hokm_journey.h"

namespace zelmora::test {
namespace {

using core::Scenes;

constexpr int SinglePlayerRoom = 8;
// The loss the question names in the casual room when a test leaves the player's own trophies
// untouched.
constexpr int BronzeLoss = 6;
/// A silver player's loss of 8 trophies, twice over in the ranked room: what the lost match of the whole-match journey
/// costs the same player at the same table.
constexpr int SilverTrophies = 200;
constexpr int RankedSilverLoss = 16;
/// The ranked room opens at level 3.
constexpr int LevelThreeXp = 150;

class WayOut : public Bilingual<> {
 protected:
  // Leaves the question open, so that a test can go on to answer it. The key picks both the text
  // and the screenshot: Message_Casual expects Dialog/Quit/Message_Casual and is saved as
  // table_quit_message_casual.
  void ExpectQuitMessage(const QString& key, int trophies = 0) {
    Advance(4s);
    Tap(u"Quit"_s);
    Advance(300ms);
    EXPECT_EQ(TextOf(u"QuitDialog/Message"_s), Translate(u"Dialog/Quit/"_s + key, {trophies}));
    ScreenshotEveryShape(u"table_quit_"_s + key.toLower());
  }

  /// The back key neither closes the dialog nor asks from under it whether to leave, and its button leads to the
  /// menu.
  void LeaveThrough(const QString& dialog, const QString& screenshot) {
    WaitFor(dialog, 90s);
    Advance(300ms);
    PressBack();
    Advance(300ms);
    EXPECT_FALSE(IsShown(u"QuitDialog"_s));
    ScreenshotEveryShape(screenshot);
    Tap(dialog + u"/CloseButton"_s);
    WaitForScene(Scenes::MainMenu);
  }

  /// The leave question's yes takes the player to the menu, with one request to leave and none before it.
  void ConfirmLeaving() {
    // Counts over the whole stay, so a question opened and refused earlier in the test must have
    // sent nothing either.
    EXPECT_THAT(Rooms().Received("RequestLeaveCmd"), testing::IsEmpty());
    Tap(u"QuitDialog/Yes"_s);
    WaitForScene(Scenes::MainMenu);
    EXPECT_THAT(Rooms().Received("RequestLeaveCmd"), testing::SizeIs(1));
  }
};

TEST_P(WayOut, QuitNamesTheTrophiesAtStakeAndLeavesOnlyWhenConfirmed) {
  LetTheTablePlay();
  // Both are set before entering: the stake follows from the trophies, and the room's door from
  // the level.
  Player().Trophy = SilverTrophies;
  Player().Xp = LevelThreeXp;
  EnterRoom(*this, RankedRoom);
  HoldAtThePlayersTurn();
  ExpectQuitMessage(u"Message"_s, RankedSilverLoss);
  Tap(u"QuitDialog/No"_s);
  Tap(u"Quit"_s);
  ConfirmLeaving();
}

TEST_P(WayOut, TheBackKeyAsksAsTheLeaveButtonDoesAndShutsTheQuestionAgain) {
  LetTheTablePlay();
  EnterRoom(*this, CasualRoom);
  HoldAtThePlayersTurn();
  Advance(4s);
  // The second round shows that a question shut by the back key can be opened again.
  for (int round = 0; round < 2; ++round) {
    PressBack();
    Advance(300ms);
    ASSERT_TRUE(IsShown(u"QuitDialog"_s)) << round;
    EXPECT_EQ(TextOf(u"QuitDialog/Message"_s), Translate(u"Dialog/Quit/Message"_s, {BronzeLoss}));
    PressBack();
    Advance(300ms);
    EXPECT_FALSE(IsShown(u"QuitDialog"_s)) << round;
  }
  PressBack();
  ConfirmLeaving();
}

TEST_P(WayOut, ASinglePlayerRoomHasNothingAtStakeAndNoChat) {
  LetTheTablePlay();
  EnterRoom(*this, SinglePlayerRoom);
  HoldAtThePlayersTurn();
  ExpectQuitMessage(u"Message_Casual"_s);
  EXPECT_FALSE(IsShown(u"OpenChat"_s));
  EXPECT_FALSE(IsShown(u"ChatSwitch"_s));
}

TEST_P(WayOut, QuitRemindsOfTheFriendsInAFriendlyMatch) {
  LetTheTablePlay();
  StartToMenu();
  // The same room names a loss of 6 in an ordinary match; here the text about friends takes its
  // place.
  SitDownAt(*this, CasualRoom, true);
  HoldAtThePlayersTurn();
  ExpectQuitMessage(u"PwfMessage"_s);
}

TEST_P(WayOut, AnOpponentWhoLeavesStaysMarkedAsGoneWhilePlayGoesOn) {
  LetTheTablePlay();
  SitDown();
  HoldAtThePlayersTurn();
  EXPECT_FALSE(IsShown(u"LeftMark"_s));
  Rooms().Leave(3);
  Advance(1s);
  EXPECT_TRUE(IsShown(u"PlayerLeftToast"_s));
  // Four seconds after the leaving the toast is gone, and only the mark still tells of it.
  Advance(3s);
  EXPECT_FALSE(IsShown(u"PlayerLeftToast"_s));
  ASSERT_EQ(FindAll(u"LeftMark"_s).size(), 1U);
  EXPECT_TRUE(IsShown(u"RightSeat/LeftMark"_s)) << "The mark lies on the seat of the one who left.";
  EXPECT_EQ(TextOf(u"LeftMark"_s), Translate(u"Scene/Game/SeatLeft"_s));
  ScreenshotEveryShape(u"table_player_gone"_s);

  // The room is still held from the player's turn, and has to go on before the others can answer
  // his card.
  Rooms().Release();
  PlayACard(*this);
  WaitForTurn(*this);
  EXPECT_EQ(FindAll(u"LeftMark"_s).size(), 1U);
  EXPECT_EQ(ShownTable(*this), ServerTable(*this));
}

TEST_P(WayOut, AKickAfterAReconnectionLeadsToTheMenu) {
  LetTheTablePlay();
  SitDown();
  HoldAtThePlayersTurn();
  Rooms().GoOffline();
  WaitFor(u"ReconnectDialog"_s);
  Advance(700ms);
  ScreenshotEveryShape(u"table_reconnect"_s);
  Rooms().Restore();
  // The kick waits until the table is connected again, so that it meets a restored table and not
  // the reconnect dialog.
  ASSERT_TRUE(AdvanceUntil([&] { return !IsShown(u"ReconnectDialog"_s); }));
  Advance(1s);

  Rooms().Kick(Rooms().PersonSeat());
  LeaveThrough(u"KickDialog"_s, u"table_kick"_s);
}

TEST_P(WayOut, ARoomThatCannotBeReachedLeadsToTheMenu) {
  Rooms().GoOffline();
  SitDown();
  LeaveThrough(u"PlayerNotConnectedDialog"_s, u"table_not_connected"_s);
}

TEST_P(WayOut, TheRewardsCountEveryBonusOntoTheBase) {
  // The stand-in knows few feats, so one of them earns three bonuses here, each of them one that this match, a cot
  // of the Hakem with every trump in our hand, could have earned.
  boost::json::array bonuses;
  // Together 5 + 3 + 2 = 10, which takes the count from +20 to +30 below. Only the first pair
  // spells out its type; the others take it from there.
  for (const auto& [value, feat] :
       {std::pair{5, "HakemCot"}, {3, "HighHokmLazem"}, {2, "UseAceInLastHandOfTheRound"}}) {
    bonuses.push_back(boost::json::object{{"ActionType", 2},
                                          {"TrophyPriority", 1},
                                          {"TrophyValue", value},
                                          {"DescriptionKey", std::string("Server/Trophy/") + feat}});
  }
  Server().Content()["TrophyActions"] = bonuses;
  Rooms().Script() = {.FirstSeat = 2,
                      .Deals = {{.Hands = {standin::WholeSuit(Card::Spades)}}},
                      .Trump = Card::Spades,
                      .TricksPerRound = 1,
                      .HandPerMatch = 1};
  SitDown();
  PlayMatch(*this);
  WaitFor(u"EndGameDialog/Continue"_s);
  Advance(1s);
  EXPECT_EQ(TextOf(u"EndGameDialog/Trophies"_s), u"+20"_s);
  // The first reading catches the base alone, this later one the sum with all three bonuses.
  Advance(5s);
  EXPECT_EQ(TextOf(u"EndGameDialog/Trophies"_s), u"+30"_s);
  ScreenshotEveryShape(u"table_rewards"_s);
  Tap(u"EndGameDialog/Continue"_s);
  WaitForScene(Scenes::MainMenu);
}

ZELMORA_IN_BOTH_LANGUAGES(WayOut);

class ServerMessage : public HokmJourney, public testing::WithParamInterface<int> {};

TEST_P(ServerMessage, IsShownAndLeadsToTheMenu) {
  // The order is the rule here: a message's number is its place in this list, so 2 must show
  // Messages/UserNotFound.
  const QStringList keys{u"JoinedAsBot"_s,          u"RoomEnded"_s, u"UserNotFound"_s, u"RoomAlreadyStarted"_s,
                         u"UserAlreadyConnected"_s, u"UserLeft"_s,  u"UserKicked"_s,   u"InvalidUserState"_s};
  SitDownAndHold();
  Rooms().Send(standin::hokm_wire::Command("ServerMessageCmd", {{"MessageType", GetParam()}}));
  WaitFor(u"MessageArea"_s);
  EXPECT_EQ(TextOf(u"MessageArea"_s), Translate(u"Messages/"_s + keys.at(GetParam())));
  Tap(u"CloseButton"_s);
  WaitForScene(Scenes::MainMenu);
}

// The end of the range is left out: 0 to 7, one for each of the eight keys. A new key needs a
// wider range to be tested.
INSTANTIATE_TEST_SUITE_P(Each, ServerMessage, testing::Range(0, 8));

}  // namespace
}  // namespace zelmora::test
