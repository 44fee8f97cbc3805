// The server does not wait for the table's animations.

#include <QQuickWindow>
#include <QTest>

#include "gofish/hand/hand_cards_arranger.h"
#include "journeys/gofish/go_fish_journey.h"

namespace zelmora::test {
namespace {

using gofish::HandCardView;
using standin::ParseCards;

/// The server stands still, and the test speaks for it.
class GoFishOverlap : public GoFishJourney {
 protected:
  // Holding only after SitDown lets the real deal and the first turn go through; from then on the
  // table hears just what a test sends. The request that Ask makes goes unanswered, so a test's
  // own Give can stand as the reply.
  void SetUp() override {
    SitDown();
    Rooms().Hold();
    Rooms().Ignore("RequestCardCmd");
  }

  // The default wait of 50 ms is far shorter than a card's flight, so consecutive calls overlap on
  // the table.
  void Send(std::string_view name, const boost::json::object& members, Duration thenWait = 50ms) {
    Rooms().Send(wire::Command(name, members));
    Advance(thenWait);
  }

  // The command names the card, so it need not be in the server's pile: tests draw 7S although the
  // deal put it in seat 3's hand. Only the first card of the text is used.
  void Draw(int seat, std::string_view card, Duration thenWait = 50ms) {
    Send("DrawCardCmd", {{"PlayerIndex", seat}, {"Card", wire::CardOf(ParseCards(card).front())}}, thenWait);
  }

  void Give(int from, int to, std::string_view cards, Duration thenWait = 50ms) {
    Send("RespondToCardRequestCmd",
         {{"RequesterIndex", to}, {"TargetIndex", from}, {"GivenCards", wire::CardsOf(ParseCards(cards))}}, thenWait);
  }

  void Collect(int seat, int rank, int score) {
    Send("CompleteSetCollectedCmd", {{"PlayerIndex", seat}, {"CompletedRank", rank}, {"Score", score}});
  }

  // The hash is the client's own with its first character replaced by the new seat, so "1…"
  // becomes "2…" for seat 2. It therefore agrees with the mirror as it stands now, and earlier
  // commands must have been taken in before this call.
  void ChangeTurn(int seat) {
    const std::string hash = std::to_string(seat) + Game().Mirror().GetSyncGameHash().mid(1).toStdString();
    Send("ChangeTurnCmd", {{"CurrentPlayerIndex", seat}, {"GameStateHash", hash}});
  }

  // The held server never learned of the commands a test made up, so this puts the opening deal
  // back. The loops below rely on it to start each round from the same hands.
  void Sync() {
    Rooms().Send(wire::Sync(Rooms().GoFish(), {}, Me, std::nullopt));
    Advance(50ms);
  }

  // Beyond matching the mirror, each card must lie within half a unit of its place in a fan
  // computed afresh from the hand's size. Our cards rest at full scale, the others' at half.
  void ExpectTableAtRest() {
    Advance(5s);
    ExpectTableShowsMirror();
    for (int seat = 0; seat < standin::SeatCount; ++seat) {
      const gofish::PlayerCardsDeck& deck = Seat(seat).Deck();
      const gofish::HandFan fan{deck.DistanceRange(), deck.RotationRange()};
      for (int index = 0; HandCardView * card : deck.Cards()) {
        const gofish::Pose place = fan.PlaceOf(index++, static_cast<int>(deck.Cards().size()));
        EXPECT_LT((Transform(card).LocalPosition() - place.Position).manhattanLength(), 0.5) << "seat " << seat;
        EXPECT_NEAR(Transform(card).Scale().X, seat == Me ? 1 : 0.5, 0.01);
      }
    }
  }

  int InteractableCards(int seat) {
    return static_cast<int>(std::ranges::count_if(Seat(seat).Deck().Cards(), &HandCardView::IsInteractable));
  }
};

// Our three sevens become a set with 7S. Seat 0 gets two queens, then our QD, then draws QS, and
// the set is collected 2 * gap after that draw.
TEST_F(GoFishOverlap, ASetIsWholeHoweverFarItsFourthCardHasCome) {
  for (const Duration gap : {50ms, 700ms, 1300ms, 1700ms}) {
    SCOPED_TRACE(gap.count());
    Give(3, Me, "7S", gap);
    Collect(Me, 7, 1);
    Give(2, 0, "QH QC", gap);
    Give(Me, 0, "QD");
    Draw(0, "QS", 2 * gap);
    Collect(0, 12, 1);
    ExpectTableAtRest();
    Sync();
  }
}

TEST_F(GoFishOverlap, ACardThatIsStillInThePileCanBeCollectedOrGivenAway) {
  Draw(Me, "7S");
  Collect(Me, 7, 1);
  EXPECT_FALSE(Pile().Open());

  Draw(Me, "KH");
  DrawByTap(*this);
  Advance(300ms);
  Give(Me, 2, "KS KH");
  Give(2, 3, "KS KH");
  ExpectTableAtRest();
}

// The first draw is never tapped, so the turn change itself must bring the card into our hand.
TEST_F(GoFishOverlap, AnUntakenCardComesByItselfWhenTheTurnChanges) {
  Draw(Me, "AS");
  ChangeTurn(2);
  ExpectTableAtRest();

  // While the pile is being rebuilt there is no card to reveal; its new cards are open all the same.
  Sync();
  // This draw comes 50 ms after the sync. The final count is the five dealt cards plus AS and KH,
  // which makes 7.
  Draw(Me, "AS");
  ChangeTurn(Me);
  Draw(Me, "KH", 3s);
  DrawByTap(*this);
  ExpectTableAtRest();
  EXPECT_EQ(InteractableCards(Me), 7);
}

// With one card left in the pile, the dragged card is the only one that could be drawn. The turn
// change arrives while the button is still down, and the card must reach the hand all the same.
TEST_F(GoFishOverlap, AnUntakenCardComesEvenWhileTheLastPileCardIsBeingDragged) {
  standin::GoFishState state = Rooms().GoFish();
  state.Pile.resize(1);
  Rooms().Send(wire::Sync(state, {}, Me, std::nullopt));
  Advance(2s);
  Draw(Me, "AS");
  QQuickItem* card = Find(u"PondCard"_s);
  QWindow* window = card->window();
  const QPoint grip = PointOf(card).toPoint();
  QTest::mousePress(window, Qt::LeftButton, {}, grip);
  QTest::mouseMove(window, grip + QPoint(40, 40));
  ASSERT_FALSE(Pile().TransferACardToLocalPlayer()) << "a dragged card is not drawn";
  ChangeTurn(2);
  QTest::mouseRelease(window, Qt::LeftButton, {}, grip);
  ExpectTableAtRest();
}

// Five dealt cards and 7S make six that take taps. Once Ask has spent the choice, the arriving 2H
// and the rest must take none.
TEST_F(GoFishOverlap, OnlyTheLocalHandTakesTapsAndOnlyWhileItsChoiceIsOpen) {
  Give(3, Me, "7S");
  Give(2, 0, "QH QC", 3s);
  EXPECT_EQ(InteractableCards(Me), 6);
  EXPECT_EQ(InteractableCards(0), 0);

  Ask(13, 2);
  Give(0, Me, "2H", 3s);
  EXPECT_EQ(InteractableCards(Me), 0);
}

TEST_F(GoFishOverlap, ATurnChangeLeavesNoCardOutOfPlaceAndNoSeatShaking) {
  for (const Duration gap : {1450ms, 1600ms, 1750ms}) {
    PickRank(*this, 13);
    Give(3, Me, "7S", gap);
    ChangeTurn(Me);
    ChangeTurn(Me);
    ExpectTableAtRest();
    for (const int seat : {0, 2, 3}) EXPECT_FALSE(Animate(&Seat(seat)).IsRunning());
    Sync();
  }
  EXPECT_THAT(Rooms().Received(), testing::IsEmpty());
}

// The five steps start a gift, a set and two draws that empty the two-card pile. The second sync
// follows the first after the same gap, so it can meet a table still being rebuilt.
TEST_F(GoFishOverlap, ASyncLeavesNoStrayCardWhateverWasInFlight) {
  for (const Duration gap : {100ms, 800ms, 1400ms}) {
    Give(2, 0, "QH QC");
    Collect(Me, 7, 1);
    Draw(3, "KH");
    Draw(Me, "AS");
    DrawByTap(*this);
    Advance(gap);
    Sync();
    Advance(gap);
    Sync();
    ExpectTableAtRest();
  }
}

// The mirror takes the 4 for seat 1, but the seat's text stays at 0, so ExpectTableShowsMirror
// would not hold here.
TEST_F(GoFishOverlap, NewScoresAloneChangeNoShownScore) {
  Send("UpdateScoresCmd", {{"Scores", boost::json::object{{"1", 4}}}}, 1s);
  EXPECT_EQ(Game().Mirror().ScoreOf(Me), 4);
  EXPECT_EQ(TextOf(u"OwnSeat/Score"_s), u"0"_s);
}

}  // namespace
}  // namespace zelmora::test
