#include "hokm/match/rules/logic.h"
#include "hokm/table/cards/card_controller.h"
#include "hokm/table/seats/player_controller.h"
#include "hokm_journey.h"
#include "support/geometry.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Diamonds are trump, the player's only heart is the Five, and the seat before holds the other twelve and leads one.
class Hand : public Bilingual<> {
 protected:
  Hand() {
    standin::Deal deal;
    deal.Hands[0] = ParseCards("2D AC 5H KS 3C 4C 5C 6C 2S 3S 4S 3D 4D");
    deal.Hands[2] = ParseCards("AH KH QH JH 10H 9H 8H 7H 6H 4H 3H 2H 5S");
    Rooms().Script() = {.FirstSeat = 2, .Deals = {deal}, .Trump = Card::Diamonds};
  }

  /// The player is the Hakem, so may lead any card.
  void SitDownToLead() {
    Rooms().Script().FirstSeat = 0;
    SitDown();
    ChooseTrump(*this, Card::Diamonds);
    WaitForTurn(*this);
  }
  void TapAndWait(const std::string& card) {
    TapCard(*this, card);
    Advance(400ms);
  }
  QPointF PlaceOf(const std::string& card) { return Transform(CardInHand(*this, card)).WorldPosition(); }
  std::vector<std::string> Played() { return Rooms().Received("PlayCardCmd"); }
  hokm::DeckController& Deck() { return *Get<hokm::Seats>().front()->Deck(); }
};
ZELMORA_IN_BOTH_LANGUAGES(Hand);

TEST_P(Hand, IsSortedByTheTrumpAndOffersOnlyTheSuitLed) {
  SitDown();
  WaitForTurn(*this);
  EXPECT_EQ(ShownHand(*this), "3C 4C 5C 6C AC 5H 2S 3S 4S KS 2D 3D 4D");
  for (const hokm::CardController* card : Deck().Cards()) {
    EXPECT_EQ(card->Face().Color(), card == CardInHand(*this, "5H") ? QColor(Qt::white) : QColor(128, 128, 128));
  }

  const QPointF grey = PlaceOf("4C");
  TapAndWait("4C");
  TapAndWait("4C");
  DragCard(*this, "4C");
  EXPECT_EQ(PlaceOf("4C"), grey);

  const QPointF slot = PlaceOf("5H");
  TapAndWait("5H");
  EXPECT_NEAR(PlaceOf("5H").y() - slot.y(), 100, 1);
  EXPECT_THAT(Played(), IsEmpty());
  // The lifted card is drawn over the neighbour to its right, which covers it in the fan.
  EXPECT_GT(CardInHand(*this, "5H")->z(), CardInHand(*this, "2S")->z());
  ScreenshotEveryShape(u"table_lifted"_s);

  TapAndWait("5H");
  EXPECT_THAT(Played(), ElementsAre(HasSubstr(R"("Rank":4,"Suit":1)")));
  EXPECT_EQ(Shown(), Truth());
}

TEST_P(Hand, OnlyOneCardIsLiftedAndADropOffThePlayAreaPlaysNothing) {
  SitDownToLead();
  const QPointF ace = PlaceOf("AC");
  const QPointF king = PlaceOf("KS");
  TapAndWait("AC");
  TapAndWait("KS");
  EXPECT_THAT(PlaceOf("AC"), IsNear(ace.x(), ace.y()));
  EXPECT_GT(PlaceOf("KS").y(), king.y() + 90);
  // Only the lifted card stands over the fan: the one put back is drawn in its order again.
  EXPECT_LT(CardInHand(*this, "AC")->z(), CardInHand(*this, "KS")->z());

  DragCard(*this, "AC", u"ScoreBoard"_s);
  Advance(500ms);
  EXPECT_THAT(PlaceOf("AC"), IsNear(ace.x(), ace.y()));
  EXPECT_THAT(PlaceOf("KS"), IsNear(king.x(), king.y()));
  EXPECT_THAT(Played(), IsEmpty());

  DragCard(*this, "AC", u"MateSeat"_s);
  EXPECT_THAT(Played(), ElementsAre(HasSubstr(R"("Rank":13,"Suit":3)")));
}

TEST_P(Hand, ALiftedCardThatReturnsToTheFanNeedsTwoTapsAgain) {
  SitDownToLead();
  const QPointF slot = PlaceOf("AC");
  const std::function<void()> waysBack[] = {[&] { DragCard(*this, "AC", u"ScoreBoard"_s); },
                                            [&] { Deck().ArrangeCards(); }};
  for (const auto& putBack : waysBack) {
    TapAndWait("AC");
    putBack();
    Advance(500ms);
    TapAndWait("AC");
    EXPECT_THAT(Played(), IsEmpty());

    putBack();
    Advance(500ms);
    TapAndWait("KS");
    EXPECT_THAT(PlaceOf("AC"), IsNear(slot.x(), slot.y()));
  }
}

TEST_P(Hand, IsTakenInOnANarrowerWindowAlsoWhileACardIsLifted) {
  Rooms().Script().FirstSeat = 0;
  StartAtHome(*this);
  Resize(Tablet);
  SitDownAt(*this, CasualRoom);
  ChooseTrump(*this, Card::Diamonds);
  WaitForTurn(*this);
  TapAndWait("AC");
  Resize(Phone);
  const QRectF canvas = Transform(Stage::Current().Canvas()).WorldBounds();
  const auto fits = [&](const std::string& card) {
    const QRectF bounds = Transform(CardInHand(*this, card)).WorldBounds();
    return bounds.left() >= canvas.left() && bounds.right() <= canvas.right();
  };
  for (const char* card : {"3C", "KS", "4D"}) EXPECT_TRUE(fits(card)) << card;

  // The lifted card goes back to its new place.
  TapAndWait("KS");
  Advance(500ms);
  EXPECT_TRUE(fits("AC"));
  EXPECT_THAT(Played(), IsEmpty());
}

TEST_P(Hand, ATrumpShakesTheTableAndAnotherCardDoesNot) {
  SitDownToLead();
  const Transform felt(Find(u"Felt"_s));
  const auto shakes = [&] { return AdvanceUntil([&] { return !felt.Offset().isNull(); }, 400ms); };
  DragCard(*this, "AC");
  EXPECT_FALSE(shakes());

  // The seat with the hearts has neither clubs nor trumps, so the trick comes back to the player.
  WaitForTurn(*this);
  const QPointer cutter = qobject_cast<hokm::CardController*>(CardInHand(*this, "2D"));
  DragCard(*this, "2D");
  EXPECT_TRUE(shakes());
  Advance(320ms);
  EXPECT_TRUE(felt.Offset().isNull());

  ASSERT_TRUE(cutter);
  const auto* sparks = cutter->property("cutParticle").value<table::ParticleCollection*>();
  EXPECT_TRUE(sparks->isVisible());
  cutter->StopCut();
  EXPECT_FALSE(sparks->isVisible());
}

// The seat before leads a heart, which the player lacks, so the player's trump cuts it.
TEST_P(Hand, ATrumpOnASuitThatThePlayerLacksIsACut) {
  auto& hands = Rooms().Script().Deals.front().Hands;
  hands[0] = ParseCards("2D AC 5S KS 3C 4C 5C 6C 2S 3S 4S 3D 4D");
  hands[2] = ParseCards("AH KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H");
  SitDown();
  WaitForTurn(*this);
  Rooms().Hold();
  ASSERT_THAT(Played(), IsEmpty());
  ASSERT_EQ(HokmModel().Board.PlayedCards.size(), 1);
  EXPECT_EQ(HokmModel().Board.PlayedCards.front().Key.Suit, hokm::Suit::Hearts);
  for (const hokm::CardController* card : Deck().Cards()) EXPECT_EQ(card->Face().Color(), QColor(Qt::white));

  const QPointer cutter = qobject_cast<hokm::CardController*>(CardInHand(*this, "2D"));
  DragCard(*this, "2D");
  // The card has landed on the trick and the felt has stopped shaking; the sparks go on.
  Advance(600ms);
  ASSERT_TRUE(cutter);
  const QPointF landed = Transform(cutter).WorldPosition();
  Advance(100ms);
  EXPECT_EQ(Transform(cutter).WorldPosition(), landed);
  EXPECT_TRUE(Transform(Find(u"Felt"_s)).Offset().isNull());
  EXPECT_TRUE(cutter->property("cutParticle").value<table::ParticleCollection*>()->isVisible());
  EXPECT_EQ(HokmModel().Board.PlayedCards.size(), 2);
  ScreenshotEveryShape(u"table_cut"_s);
}

}  // namespace
}  // namespace zelmora::test
