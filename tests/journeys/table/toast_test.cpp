#include "hokm_journey.h"
#include "left_toast_checks.h"

namespace zelmora::test {
namespace {

using LeftToast = Bilingual<>;

TEST_P(LeftToast, FollowsAResizeAndKeepsClearOfTheTrumpChooser) {
  Rooms().Script().FirstSeat = 0;
  SitDown(NoTrumpRoom);
  WaitFor(u"TrumpSelectDialog/Trump7"_s);
  // Once every option has come to rest.
  Advance(2s);
  LeaveAndReshapeDuringTheDrift(*this, u"TrumpSelectDialog"_s, TallPhone, [&] { Rooms().Leave(3); });
  LeaveAndReshapeDuringTheDrift(*this, u"TrumpSelectDialog"_s, Tablet, [&] { Rooms().Leave(1); });
  ExpectTheToastsClearOfOnEveryShape(*this, u"TrumpSelectDialog"_s);
  // The toasts go by themselves and leave the chooser open.
  Advance(3s);
  EXPECT_FALSE(IsShown(u"PlayerLeftToast"_s));
  EXPECT_TRUE(IsShown(u"TrumpSelectDialog/Trump1"_s));
}

TEST_P(LeftToast, FollowsAResizeAndKeepsClearOfTheWaitingDialog) {
  Rooms().Script().FirstSeat = 3;
  Rooms().After("InitialDealCmd", [this] { Rooms().Hold(); });
  SitDown(NoTrumpRoom);
  WaitFor(u"WaitingForTrumpDialog/Message"_s);
  Advance(2s);
  LeaveAndReshapeDuringTheDrift(*this, u"WaitingForTrumpDialog"_s, TallPhone, [&] { Rooms().Leave(2); });
  LeaveAndReshapeDuringTheDrift(*this, u"WaitingForTrumpDialog"_s, Tablet, [&] { Rooms().Leave(1); });
  ExpectTheToastsClearOfOnEveryShape(*this, u"WaitingForTrumpDialog"_s);
  // The Hakem is still choosing: his picture stands above the message, as it does with nobody gone, and the suits stand
  // whole, as they do between their pops.
  const auto suitsWhole = [this] {
    for (int suit = 1; suit <= 4; ++suit) {
      QQuickItem* star = Find(Format(u"WaitingForTrumpDialog/Trump{0}", suit));
      if (!star || Transform(star).Scale().X < 1) return false;
    }
    return true;
  };
  ASSERT_TRUE(AdvanceUntil(suitsWhole, 2s));
  ASSERT_EQ(FindAll(u"PlayerLeftToast/Note"_s).size(), 2U);
  ScreenshotEveryShape(u"table_left_waiting"_s);
  // The message rises as it does once the Hakem goes home: the partner's toast glides out of its way, with no jump.
  Find(u"WaitingForTrumpDialog"_s)->setProperty("trumpCallerHome", true);
  std::vector<QPointF> places;
  for (int frame = 0; frame < 15; ++frame) {
    places.push_back(DrawnRect(Find(u"PlayerLeftToast/Note"_s)).center());
    Advance(33ms);
  }
  for (std::size_t frame = 1; frame < places.size(); ++frame)
    EXPECT_LT(QLineF(places[frame - 1], places[frame]).length(), 30) << "the toast jumps at frame " << frame;
  ExpectTheToastsClearOfOnEveryShape(*this, u"WaitingForTrumpDialog"_s);
}

// The end takes every other dialog down, the toast of a player who has just left too, and opens alone.
TEST_P(LeftToast, GoesWithTheRestWhenTheMatchEnds) {
  Rooms().Script() = {.FirstSeat = 2,
                      .Deals = {{.Hands = {standin::WholeSuit(Card::Spades)}}},
                      .Trump = Card::Spades,
                      .TricksPerRound = 1,
                      .HandPerMatch = 1};
  Rooms().Before("RoundResultCmd", [this] { Rooms().Leave(3); });
  SitDown();
  PlayMatch(*this);
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown(u"PlayerLeftToast"_s); }));
  const Duration left = Time.Elapsed();
  WaitFor(u"EndGameDialog"_s);
  ASSERT_LT(Time.Elapsed() - left, 2s) << "the toast would have gone by itself";
  EXPECT_FALSE(IsShown(u"PlayerLeftToast"_s));
}

ZELMORA_IN_BOTH_LANGUAGES(LeftToast);

}  // namespace
}  // namespace zelmora::test
