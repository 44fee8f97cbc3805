/*
 * Exercises cards, hands and piles on a real scene, with time moved by Advance rather than by
 * waiting. Cards are told apart by object name, so the expected order of a row reads as a list of
 * names. The hand and pile tests share AddCardTo, while the motion tests place a single card
 * straight on the scene layer and read its pose back through Transform.
 */
#include "table/cards/hand.h"
#include "table/cards/pile.h"
#include "ui/ui_test.h"

namespace zelmora::table {
namespace {

// The using declarations make these members callable from the tests, which build and inspect the
// row directly.
struct TestHand : Hand {
  using Hand::ArrangeFan;
  using Hand::Row;
  using Hand::Shape;
};

struct TestPile : Pile {
  using Pile::RandomCard;
  using Pile::Row;
};

class CardCore : public ui::UiTest {
 protected:
  // Works for a hand or a pile alike: the card becomes a child item of the holder and also an
  // entry in its row, and the tests look at both.
  template <class Holder>
  CardView* AddCardTo(Holder& holder, const QString& name) {
    auto* card = AddComponent<CardView>(&holder);
    card->setObjectName(name);
    holder.Row().Add(card);
    return card;
  }

  static std::vector<QString> NamesOf(const std::vector<CardView*>& cards) {
    std::vector<QString> names;
    for (const CardView* card : cards) names.push_back(card->objectName());
    return names;
  }

  QQuickItem* Layer = Window.Layer(DrawOrder::Scene);
};

TEST_F(CardCore, AHandForgetsADestroyedCardSortsStablyAndStacksItsFanFromLeftToRight) {
  auto& hand = *AddComponent<TestHand>(Layer);
  CardView* doomed = AddCardTo(hand, u"b1"_s);
  for (const QString& name : {u"a1"_s, u"c1"_s, u"b2"_s, u"a2"_s}) AddCardTo(hand, name);
  // The doomed card is added a second time, so the count of 4 below holds only if destroying it
  // leaves no entry of it behind.
  hand.Row().Add(doomed);
  doomed->Destroy();
  EXPECT_EQ(hand.CurrentCardsCount(), 4);
  EXPECT_FALSE(hand.IsThisMyCard(doomed));

  // By the first letter alone: cards of one letter keep the order in which they came.
  hand.Row().Sort<CardView>([](const CardView& left, const CardView& right) {
    return left.objectName().front() < right.objectName().front();
  });
  using testing::ElementsAre;
  EXPECT_THAT(NamesOf(hand.Row().All()), ElementsAre(u"a1"_s, u"a2"_s, u"b2"_s, u"c1"_s));

  hand.ArrangeFan<CardView>(LayOutFan(std::vector(4, false), hand.Shape()),
                            [](CardView& card, Pose slot) { card.PlaceAt(slot, Space::Local); });
  std::vector<QString> drawn;
  std::vector<double> lefts;
  for (QQuickItem* child : hand.childItems()) {
    // The destroyed card may still be among the child items, so it is skipped by address, without
    // reading anything from it.
    if (child == doomed) continue;
    drawn.push_back(child->objectName());
    lefts.push_back(Transform(child).LocalPosition().x());
  }
  EXPECT_THAT(drawn, ElementsAre(u"a1"_s, u"a2"_s, u"b2"_s, u"c1"_s));
  EXPECT_TRUE(std::ranges::is_sorted(lefts)) << "the first card lies at the left";

  // RemoveIf hands back the removed cards in row order and leaves the rest, here b2 alone, in the
  // row.
  EXPECT_THAT(NamesOf(hand.Row().RemoveIf<CardView>([](const CardView& card) { return card.objectName() != "b2"; })),
              ElementsAre(u"a1"_s, u"a2"_s, u"c1"_s));
  EXPECT_THAT(NamesOf(hand.Row().All()), ElementsAre(u"b2"_s));
}

TEST_F(CardCore, ANewMoveStopsTheRunningOneWhereItStandsAndAPlacementStopsBoth) {
  auto* card = AddComponent<CardView>(Layer);
  card->PlaceAt({}, Space::Local);
  card->MoveTo({{100, 0}, 0}, Space::Local, 1s);
  Advance(500ms);
  const double halfWay = Transform(card).LocalPosition().x();
  // Out-quad at half time gives 1 - (1 - 0.5)² = 0.75, so the card has covered 75 of its 100
  // units.
  EXPECT_NEAR(halfWay, 75, 1) << "out-quad by default";

  // The last argument delays this move by a second. After 800 ms it has not begun, yet the first
  // move, which had 500 ms left, must already have stopped.
  card->MoveTo({{0, 200}, 90}, Space::Local, 1s, 1s);
  Advance(800ms);
  EXPECT_EQ(Transform(card).LocalPosition(), QPointF(halfWay, 0)) << "it waits where the first move stopped";

  card->PlaceAt({{10, 10}, 30}, Space::Local);
  // Long enough for the pending move to have waited out its last 200 ms and run its full second,
  // had the placement not cancelled it.
  Advance(2s);
  EXPECT_EQ(Transform(card).LocalPosition(), QPointF(10, 10));
  EXPECT_EQ(Transform(card).LocalRotation(), 30);
}

TEST_F(CardCore, ACardFollowsOneFingerInsideItsAreaOnEachAxisAndASecondFingerHoldsItStill) {
  auto* card = AddComponent<CardView>(Layer);
  QQuickItem* area = Declare("Item { x: 100; y: 100; width: 400; height: 200 }");
  // The area reaches 200 units to either side of its middle and 100 above and below. An offset of
  // (900, 40) is therefore held at (200, 40), and (-10, -700) at (-10, -100): an axis within its
  // range is left as it is.
  const QPointF middle = Transform(area).WorldPosition();
  const auto drag = [&](QPointF offset, int fingers = 1) {
    return card->FollowFinger({.Position = middle + offset, .TouchCount = fingers}, area);
  };

  EXPECT_TRUE(drag({50, -30}));
  EXPECT_EQ(Transform(card).WorldPosition(), middle + QPointF(50, -30));
  EXPECT_FALSE(drag({-80, 0}, 2));
  EXPECT_EQ(Transform(card).WorldPosition(), middle + QPointF(50, -30));
  drag({900, 40});
  EXPECT_EQ(Transform(card).WorldPosition(), middle + QPointF(200, 40));
  drag({-10, -700});
  EXPECT_EQ(Transform(card).WorldPosition(), middle + QPointF(-10, -100));

  card->FollowFinger({.Position = {3000, 3000}});
  EXPECT_EQ(Transform(card).WorldPosition(), QPointF(3000, 3000)) << "with no area it goes anywhere";
}

TEST_F(CardCore, APileDrawsOnlyAnAllowedCardAndNoneWhenNoneIs) {
  auto& pile = *AddComponent<TestPile>(Layer);
  for (const QString& name : {u"resting"_s, u"revealing"_s, u"resting"_s}) AddCardTo(pile, name);
  const auto resting = [](const CardView& card) { return card.objectName() == "resting"; };
  // Two of the three cards are allowed, so a uniform pick that ignored the filter would survive
  // twenty draws only about three times in ten thousand.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(pile.RandomCard<CardView>(resting)->objectName(), u"resting"_s);

  for (CardView* card : pile.Row().All()) {
    if (resting(*card)) card->Destroy();
  }
  // The revealing card is still there, so the null result below comes from the filter and not from
  // an empty pile.
  EXPECT_TRUE(pile.DoesHaveAnyCard());
  EXPECT_EQ(pile.RandomCard<CardView>(resting), nullptr);
  pile.Row().DestroyAll();
  EXPECT_FALSE(pile.DoesHaveAnyCard());
}

}  // namespace
}  // namespace zelmora::table
