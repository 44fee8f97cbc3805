#include "hokm/table/seats/player_controller.h"
#include "hokm_journey.h"
#include "localization/numbers/number_texts.h"

namespace zelmora::test {
namespace {

class WholeMatch : public Bilingual<> {
 protected:
  /// Plays the hand out, and compares the table with the server's after every card and trick.
  void PlayHand() {
    const std::size_t hands = Rooms().Sent("HandResultCmd").size();
    for (bool byDrag = false; !HasFailure();) {
      const std::size_t sent = Rooms().Sent().size();
      if (Rooms().AwaitsPerson()) PlayACard(*this, byDrag = !byDrag);
      ASSERT_TRUE(AdvanceUntil([&] { return Rooms().Sent().size() > sent; }));
      if (Rooms().Sent("HandResultCmd").size() > hands) return;
      Advance(500ms);
      EXPECT_EQ(Shown(), Truth());
    }
  }
};

TEST_P(WholeMatch, IsPlayedByTapsAndDragsFromTheIntroToTheRewards) {
  // The player is the first Hakem and loses the hand, so the second is an opponent's, who loses too.
  Rooms().Script() = {.FirstSeat = 0,
                      .Deals = {{.Hands = {ParseCards("AS 8S JH QD 3C 2S 2H 7H 10H 4D 9D 8C 10C"),
                                           ParseCards("3S 4S 5S 3H 4H 5H 2D 3D 5D 2C 4C 5C 6C")}},
                                {.Hands = {ParseCards("AS 9S 4S AH 10H 6H AD 8D 3D AC KC QC 7C")}}},
                      .Trump = Card::Clubs,
                      .TricksPerRound = 3,
                      .HandPerMatch = 3};
  EnterRoom(*this, CasualRoom);
  WaitFor(u"CarpetRoll"_s);
  const int coinsAtTable = Player().Coins;
  // Once the carpet has unrolled, the score bar and the buttons have bounced in, the seats have taken their places and
  // the trick counters have come in after them.
  Advance(3000ms);
  EXPECT_GT(DrawnRect(Find(u"Quit"_s)).top(), 0);
  for (const QString& seat : {u"LocalSeat"_s, u"MateSeat"_s, u"LeftSeat"_s, u"RightSeat"_s}) {
    EXPECT_EQ(Transform(Find(seat + u"/NamePlate"_s)).Offset(), QPointF()) << seat.toStdString();
  }
  ScreenshotEveryShape(u"table_01_intro"_s);
  ASSERT_TRUE(AdvanceUntil([&] { return !Rooms().Sent("TrumpCallerCmd").empty(); }));
  // Once the crown has popped up over the pile and come down on the Hakem's seat, before the cards go back to it.
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown(u"LocalSeat/Crown"_s); }, 5s));
  Advance(1000ms);
  ScreenshotEveryShape(u"table_02_pick"_s);
  // Every card the pick has shown lies over the pile, each readable, and the Hakem's Ace keeps clear of the place
  // where the crown comes to rest over the seat.
  const std::vector<QQuickItem*> pile = FindAll(u"Pile/PileCard"_s);
  const auto isShown = [](QQuickItem* card) { return card->property("drawn").toBool(); };
  const auto firstShown = std::ranges::find_if(pile, isShown);
  ASSERT_NE(firstShown, pile.end());
  EXPECT_TRUE(std::all_of(firstShown, pile.end(), isShown));
  std::vector<QRectF> aces;
  for (const auto& [size, ending] : Shapes) {
    Resize(size);
    aces.push_back(DrawnRect(pile.back()));
  }
  for (std::size_t shape = 0; shape < Shapes.size(); ++shape) {
    Resize(Shapes[shape].first);
    EXPECT_FALSE(aces[shape].intersects(DrawnRect(Find(u"LocalSeat/Crown"_s)))) << Shapes[shape].first.width();
  }
  Resize(Phone);
  WaitForCommand("InitialDealCmd");
  // Once the five cards have landed in the hand, before the trump chooser opens.
  Advance(1550ms);
  ScreenshotEveryShape(u"table_03_deal"_s);
  Advance(2900ms);
  EXPECT_EQ(Shown(), Truth());
  ScreenshotEveryShape(u"table_04_trump_choice"_s);
  ChooseTrump(*this, Card::Spades);
  WaitForTheTrumpOnTheScoreBoard();
  ScreenshotEveryShape(u"table_05_announcement"_s);
  WaitForTurn(*this);
  EXPECT_EQ(Shown(), Truth());
  ScreenshotEveryShape(u"table_06_lead"_s);

  Rooms().After("PlayCardCmd", [&] { Rooms().Hold(); }, 8);
  for (int trick = 0; trick < 2; ++trick) PlayACard(*this);
  Advance(3s);
  ScreenshotEveryShape(u"table_07_trick"_s);
  // Each won trick covers its own place from the star's side, which is the right in Persian, and no other.
  for (const QString& counter : {u"OurTricks"_s, u"TheirTricks"_s}) {
    const std::vector<QQuickItem*> places = FindAll(counter + u"/Place"_s);
    const std::vector<QQuickItem*> tricks = FindAll(counter + u"/Trick"_s);
    ASSERT_EQ(places.size(), 7U);
    EXPECT_EQ(DrawnRect(places.front()).x() > DrawnRect(places.back()).x(), GetParam() == Tongue::Persian);
    for (std::size_t place = 0; place < places.size(); ++place) {
      const bool covered = std::ranges::any_of(
          tricks, [&](QQuickItem* trick) { return DrawnRect(trick).intersects(DrawnRect(places[place])); });
      EXPECT_EQ(covered, place < tricks.size()) << counter.toStdString() << " place " << place;
    }
  }
  Rooms().Release();
  PlayHand();
  Advance(1500ms);
  ScreenshotEveryShape(u"table_08_hand_lost"_s);

  WaitForCommand("InitialDealCmd");
  Advance(3s);
  EXPECT_EQ(Shown(), Truth());
  ScreenshotEveryShape(u"table_09_waiting"_s);
  // The Hakem sits lifted in the message, whose frame leaves both side seats in sight on every shape.
  QQuickItem* frame = Find(u"WaitingForTrumpDialog/Message"_s)->parentItem();
  for (const auto& [size, name] : Shapes) {
    Resize(size);
    Advance(100ms);
    for (const QString& seat : {u"LeftSeat"_s, u"RightSeat"_s}) {
      const QRectF covered = DrawnRect(frame) & DrawnRect(Find(seat));
      EXPECT_TRUE(covered.isEmpty()) << size.width() << " x " << size.height() << ": the message covers "
                                     << covered.width() << " x " << covered.height() << " of " << seat.toStdString();
    }
  }
  Resize(Phone);
  WaitForCommand("TrumpSelectCmd");
  WaitForTheTrumpOnTheScoreBoard();
  ExpectTheMessageAboveThePile();
  ScreenshotEveryShape(u"table_10_their_announcement"_s);
  WaitForTurn(*this);
  Advance(700ms);
  ScreenshotEveryShape(u"table_11_follow"_s);
  PlayHand();
  // The match is decided: from the last hand's result to the end no deck lies ready for another deal.
  bool deckAfterTheResult = false;
  ASSERT_TRUE(AdvanceUntil([&] {
    deckAfterTheResult = deckAfterTheResult || !FindAll(u"Pile/PileCard"_s).empty();
    return IsShown(u"EndGameDialog"_s);
  }));
  EXPECT_FALSE(deckAfterTheResult);
  // Once the rewards have reached their places.
  Advance(8s);
  EXPECT_TRUE(IsShown(u"EndGameDialog/Result"_s));
  EXPECT_EQ(TextOf(u"EndGameDialog/Coins"_s), u" +"_s + localization::GroupedNumber(Player().Coins - coinsAtTable));
  ScreenshotEveryShape(u"table_end_won"_s);
  Tap(u"EndGameDialog/Continue"_s);
  WaitForScene(core::Scenes::MainMenu);

  EXPECT_EQ(Player().Wins, 1);
  EXPECT_THAT(Rooms().Received("RequestSyncCmd"), testing::IsEmpty());
}

TEST_P(WholeMatch, HoldsOnATallPhoneAndOnATablet) {
  Server().Matchmaking().FirstSeat = 3;
  Rooms().Script() = {.FirstSeat = 0, .TricksPerRound = 4, .HandPerMatch = 1};
  StartAtHome(*this);
  Resize(Tablet);
  SitDownAt(*this, GetParam() == Tongue::Persian ? NoTrumpRoom : ForcedSuitRoom);
  for (int trick = 0; trick < 3; ++trick) PlayACard(*this);
  WaitForTurn(*this);
  // The hand was dealt on the widest canvas, and is taken in at once on a narrower one.
  for (const auto& [name, size] :
       {std::pair(u"table_tall"_s, TallPhone), std::pair(u"table_tablet"_s, Tablet), std::pair(u"table"_s, Phone)}) {
    Resize(size);
    const QRectF canvas = Transform(Stage::Current().Canvas()).WorldBounds();
    for (hokm::CardController* card : Get<hokm::Seats>().front()->Deck()->Cards()) {
      const QRectF bounds = Transform(card).WorldBounds();
      EXPECT_GE(bounds.left(), canvas.left()) << name.toStdString();
      EXPECT_LE(bounds.right(), canvas.right()) << name.toStdString();
    }
    Advance(1s);
    Screenshot(name);
    for (QQuickItem* part : {Find(u"LeftSeat/NamePlate"_s), Find(u"RightSeat/NamePlate"_s), Find(u"Quit"_s)}) {
      EXPECT_TRUE(canvas.contains(Transform(part).WorldBounds())) << part->objectName().toStdString();
    }
  }
  PlayMatch(*this);
  WaitFor(u"EndGameDialog"_s);
}

TEST_P(WholeMatch, ALostMatchEndsOnTheLossAndTheTrophiesItCost) {
  // The opponent on the player's right holds every trump, and one hand decides the match: the cot's two points take
  // their team from one to the room's three.
  standin::Deal deal;
  deal.Hands.at(3) = standin::WholeSuit(Card::Spades);
  Rooms().Script() = {.FirstSeat = 3,
                      .Deals = {deal},
                      .Trump = Card::Spades,
                      .TricksPerRound = 2,
                      .HandPerMatch = 3,
                      .StartScores = {0, 1},
                      .Autoplay = true};
  Player().Trophy = 200;
  SitDown(RankedRoom);
  WaitFor(u"EndGameDialog"_s, 90s);
  // One hand decides it: the other team's cot, whose two points bring it to three.
  const std::vector<std::string> hands = Rooms().Sent("HandResultCmd");
  ASSERT_EQ(hands.size(), 1U);
  const auto result = boost::json::parse(hands.front()).as_object();
  EXPECT_NE(result.at("WinnerTeamIndex").to_number<int>(), Get<hokm::Seats>().front()->Address().TeamIndex);
  EXPECT_NE(result.at("WinStatus").to_number<int>(), 0);
  EXPECT_EQ(result.at("NewScore").to_number<int>(), 3);
  // The end opens over the score that the match ended on.
  EXPECT_EQ(TextOf(u"ScoreBoard/Theirs/Score"_s), u"3"_s);
  EXPECT_EQ(TextOf(u"ScoreBoard/Ours/Score"_s), u"0"_s);
  // Once the panel has opened and its gains have popped.
  Advance(6s);
  ASSERT_EQ(Player().Loses, 1);
  const int lost = 200 - Player().Trophy;
  ASSERT_GT(lost, 0);
  EXPECT_EQ(TextOf(u"EndGameDialog/Trophies"_s), localization::GroupedNumber(-lost));
  EXPECT_FALSE(IsShown(u"EndGameDialog/Coins"_s));
  EXPECT_FALSE(IsShown(u"EndGameDialog/Spotlight"_s));
  ScreenshotEveryShape(u"table_end_lost"_s);
  Tap(u"EndGameDialog/Continue"_s);
  WaitForScene(core::Scenes::MainMenu);
}

ZELMORA_IN_BOTH_LANGUAGES(WholeMatch);

}  // namespace
}  // namespace zelmora::test
