/*
 * Runs hand arrangements on made-up cards and compares where the cards end up with the places that
 * a HandFan computes from the same values. ArrangeCards returns a task, and the tests move time
 * forward by hand to see when it ends: after the animation, at once on cancellation, or at once
 * without animation.
 */
#include "gofish/hand/hand_cards_arranger.h"

#include "support/log_lines.h"
#include "ui/ui_test.h"

namespace zelmora::gofish {
namespace {

class GoFishArranger : public ui::UiTest {
 protected:
  // Runs before each test body, so the service is there by the time Hand makes its cards.
  GoFishArranger() { Services.Make<CardRequested>(); }

  CardViews Hand(int count) {
    CardViews cards;
    for (int index = 0; index < count; ++index) cards.emplace_back(Make<HandCardView>(u"HeldCard"_s));
    return cards;
  }

  // Compares the position only; a wrong rotation goes unnoticed here.
  static bool StandsAt(HandCardView* card, Pose place) {
    return (Transform(card).LocalPosition() - place.Position).manhattanLength() < 0.01;
  }

  // Passed both to ArrangeCards and to the HandFan that predicts the result, so the two must stay
  // the same.
  static constexpr QPointF Reach{1, 1};
  static constexpr double Lean = 1;
  static constexpr double Radius = 300;
  HandCardsArranger Arranger;
};

TEST_F(GoFishArranger, ANewerArrangementCutsTheRunningOneShortAndNoneFails) {
  const test::LogLines log(u"kesharo.log.debug=true"_s);
  const CardViews cards = Hand(3);
  CancellationSource first;
  const Task<> running = Arranger.ArrangeCards(cards, Reach, Lean, Radius, true, first.Token());
  Advance(50ms);
  ASSERT_FALSE(running.IsDone()) << "the cards are still on their way";

  CancellationSource second;
  first.Cancel();
  EXPECT_TRUE(running.IsDone()) << "a cancelled arrangement ends at once";
  // Cancellation counts as a normal end: the result can be taken without an exception, and the log
  // line checked below is the only trace of it.
  EXPECT_NO_THROW(running.Result());
  const Task<> newer = Arranger.ArrangeCards(cards, Reach, Lean, Radius, true, second.Token());
  // Still moving at 100 ms and done at 200 ms, so the animation length lies between the two, and
  // the 50 ms given to the first arrangement cut it off midway.
  Advance(100ms);
  EXPECT_FALSE(newer.IsDone());
  Advance(100ms);
  EXPECT_TRUE(newer.IsDone()) << "the newer one ends when its cards are in place";
  const HandFan fan{Reach, Lean, Radius};
  for (int index = 0; index < 3; ++index) EXPECT_TRUE(StandsAt(cards[index], fan.PlaceOf(index, 3))) << index;
  EXPECT_EQ(log.Lines.count(u"kesharo.log debug: Arrange cards operation canceled."_s), 1)
      << log.Lines.join('\n').toStdString();
}

TEST_F(GoFishArranger, AnArrangementAlreadyCancelledMovesNoCardAndOneWithoutAnimationEndsWithEveryCardInPlace) {
  const CardViews cards = Hand(2);
  CancellationSource cancelled;
  cancelled.Cancel();
  const Pose before{Transform(cards[0]).LocalPosition()};
  const Task<> none = Arranger.ArrangeCards(cards, Reach, Lean, Radius, true, cancelled.Token());
  EXPECT_TRUE(none.IsDone());
  Advance(200ms);
  EXPECT_TRUE(StandsAt(cards[0], before)) << "it never started";

  // Reach and radius differ from the shared constants, so values kept from elsewhere would put the
  // cards in the wrong place.
  const Task<> atOnce = Arranger.ArrangeCards(cards, {0.5, 2}, Lean, 150, false, CancellationSource().Token());
  ASSERT_TRUE(atOnce.IsDone());
  const HandFan fan{{0.5, 2}, Lean, 150};
  EXPECT_TRUE(StandsAt(cards[0], fan.PlaceOf(0, 2)));
  EXPECT_TRUE(StandsAt(cards[1], fan.PlaceOf(1, 2)));
  EXPECT_EQ(Transform(cards[1]).SiblingIndex(), Transform(cards[0]).SiblingIndex() + 1) << "later cards lie on top";
}

}  // namespace
}  // namespace zelmora::gofish
