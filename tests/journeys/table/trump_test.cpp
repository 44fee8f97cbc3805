#include <QLineF>

#include "hokm_journey.h"
#include "left_toast_checks.h"
#include "platform/tween/transform.h"
#include "support/journey/frames.h"

namespace zelmora::test {
namespace {

class Trump : public Bilingual<> {
 protected:
  QString Announcement(const QString& suitKey) {
    return Translate(u"Dialog/TrumpSuitAnnouncement/Message"_s, {Translate(suitKey)});
  }
};

TEST_P(Trump, IsStillChosenAndAnnouncedWhenTwoPlayersLeaveOverItsDialog) {
  Rooms().Script().FirstSeat = 0;
  SitDown(NoTrumpRoom);
  WaitFor(u"TrumpSelectDialog"_s);
  // Every frame of each toast's drift keeps clear of the chooser.
  const auto drift = [this] {
    for (int frame = 0; frame < 62; ++frame) {
      Advance(16ms);
      if (!FindAll(u"PlayerLeftToast/Note"_s).empty()) ExpectTheToastsClearOf(*this, u"TrumpSelectDialog"_s);
    }
  };
  Rooms().Leave(2);
  drift();
  Rooms().Leave(3);
  drift();
  EXPECT_EQ(FindAll(u"PlayerLeftToast"_s).size(), 2U);
  EXPECT_EQ(TextOf(u"PlayerLeftToast"_s), Translate(u"Dialog/Toast/PlayerLeft"_s));
  // On every shape a toast keeps a few points clear of each option and its name, and stays inside the window.
  for (const auto& [size, name] : Shapes) {
    Resize(size);
    Advance(50ms);
    for (QQuickItem* toast : FindAll(u"PlayerLeftToast/Note"_s)) {
      const QRectF drawn = DrawnRect(toast);
      EXPECT_TRUE(QRectF(QPointF(), size).contains(drawn)) << size.height() << " high";
      const QRectF ours = drawn & DrawnRect(Find(u"LocalSeat"_s));
      EXPECT_TRUE(ours.isEmpty()) << size.height() << " high: a toast covers " << ours.width() << " x " << ours.height()
                                  << " of our own seat";
      // Nor any seat's name or its "has left" mark: each toast stands clear below its own seat's name.
      for (const QString& seat : {u"MateSeat"_s, u"LeftSeat"_s, u"RightSeat"_s}) {
        for (const QString& part : {u"NamePlate"_s, u"LeftMark"_s}) {
          QQuickItem* pill = Find(seat + u'/' + part);
          if (!pill || !pill->isVisible()) continue;
          const QRectF hidden = drawn.adjusted(-6, -6, 6, 6) & DrawnRect(pill);
          EXPECT_TRUE(hidden.isEmpty()) << size.height() << " high: a toast lies on " << seat.toStdString() << "'s "
                                        << part.toStdString();
        }
      }
      for (int trump = 1; trump <= 7; ++trump) {
        QQuickItem* option = Find(Format(u"TrumpSelectDialog/Trump{0}", trump));
        if (!option) continue;
        const QRectF covered = drawn.adjusted(-6, -6, 6, 6) & DrawnRect(option->parentItem());
        EXPECT_TRUE(covered.isEmpty()) << size.height() << " high: a toast lies closer than 6 points to trump " << trump
                                       << " and its name";
      }
    }
  }
  Resize(Phone);
  ScreenshotEveryShape(u"table_players_left"_s);
  Advance(2100ms);
  EXPECT_FALSE(IsShown(u"PlayerLeftToast"_s));
  ScreenshotEveryShape(u"table_no_trump_choice"_s);

  Tap(u"TrumpSelectDialog/Trump1"_s);
  Advance(1500ms);
  EXPECT_EQ(TextOf(u"TrumpSelectDialog/Message"_s), Announcement(u"Suit/Heart"_s));
  WaitForTurn(*this);
  EXPECT_FALSE(IsShown(u"TrumpSelectDialog"_s));
  EXPECT_EQ(ShownTable(*this), ServerTable(*this));
}

// Part 0 is the message; the others are the options, each with its name.
TEST_P(Trump, TheChooserKeepsClearOfThePartnerAndOurOwnSeatOnEveryShape) {
  Rooms().Script().FirstSeat = 0;
  SitDown(NoTrumpRoom);
  WaitFor(u"TrumpSelectDialog/Trump7"_s);
  // Once every option has come to rest.
  Advance(3s);
  // Every row reads in the language's direction: Spades before Hearts, Diamonds before Clubs, Saras first.
  const auto x = [this](int trump) {
    return DrawnRect(Find(Format(u"TrumpSelectDialog/Trump{0}", trump))).center().x();
  };
  for (const auto& [first, last] : {std::pair{4, 1}, std::pair{2, 3}, std::pair{5, 7}})
    EXPECT_EQ(x(first) > x(last), GetParam() == Tongue::Persian) << first << " before " << last;
  std::vector<QQuickItem*> parts{Find(u"TrumpSelectDialog/Message"_s)->parentItem()};
  for (int trump = 1; trump <= 7; ++trump)
    parts.push_back(Find(Format(u"TrumpSelectDialog/Trump{0}", trump))->parentItem());
  for (const auto& [size, name] : Shapes) {
    Resize(size);
    for (const QString& seat : {u"MateSeat"_s, u"LocalSeat"_s, u"LeftSeat"_s, u"RightSeat"_s}) {
      for (std::size_t part = 0; part < parts.size(); ++part) {
        const QRectF covered = DrawnRect(parts[part]) & DrawnRect(Find(seat));
        EXPECT_TRUE(covered.isEmpty()) << size.height() << " high: part " << part << " covers " << covered.width()
                                       << " x " << covered.height() << " of " << seat.toStdString();
      }
    }
  }
}

// Each option's disc is seen moving out and growing before its star fades in onto it, and each star is drawn once and
// stands whole at the end.
TEST_P(Trump, EachOptionsDiscGrowsInBeforeItsStar) {
  Rooms().Script().FirstSeat = 0;
  SitDown(NoTrumpRoom);
  WaitFor(u"TrumpSelectDialog"_s);
  std::vector<QQuickItem*> options;
  for (int trump = 1; trump <= 7; ++trump) options.push_back(Find(Format(u"TrumpSelectDialog/Trump{0}", trump)));
  ASSERT_THAT(options, testing::Not(testing::Contains(nullptr)));
  std::vector<bool> seenGrowing(options.size(), false);
  for (int frame = 0; frame < 90; ++frame) {
    Advance(16ms);
    for (std::size_t i = 0; i < options.size(); ++i) {
      QQuickItem* tile = options[i]->parentItem();
      const auto discs = tile->findChildren<QQuickItem*>(u"Disc"_s);
      ASSERT_EQ(discs.size(), 1U);
      const auto stars = tile->findChildren<QQuickItem*>(u"Star"_s);
      ASSERT_EQ(stars.size(), 1U);
      const bool growing = DrawnOpacity(discs.front()) > 0 && Transform(tile).Scale().X < 0.9;
      if (growing && DrawnOpacity(stars.front()) == 0) seenGrowing[i] = true;
    }
  }
  for (std::size_t i = 0; i < options.size(); ++i) {
    EXPECT_TRUE(seenGrowing[i]) << options[i]->objectName().toStdString() << " never showed its disc growing in";
    EXPECT_EQ(DrawnOpacity(options[i]->parentItem()->findChild<QQuickItem*>(u"Star"_s)), 1)
        << options[i]->objectName().toStdString();
  }
}

// The announced suit flies to the score board's star and comes to rest inside it on every shape, also when the
// window changes its shape during the flight.
TEST_P(Trump, TheAnnouncedSuitComesToRestInTheScoreBoardsStar) {
  Rooms().Script().FirstSeat = 0;
  SitDown();
  ChooseTrump(*this, Card::Spades);
  ASSERT_TRUE(AdvanceUntil([&] {
    QQuickItem* suit = Find(u"TrumpSuit"_s);
    return suit && suit->parentItem() != Find(u"ScoreBoard/Trump"_s);
  }));
  Advance(100ms);
  Resize(TallPhone);
  // The flight follows the star to its new place: at its last frame the suit is already over the star, and landing
  // does not make it jump.
  QQuickItem* slot = Find(u"ScoreBoard/Trump"_s);
  double lastGap = -1;
  ASSERT_TRUE(AdvanceUntil([&] {
    QQuickItem* suit = Find(u"TrumpSuit"_s);
    if (!suit || suit->parentItem() == slot) return true;
    lastGap = QLineF(slot->mapRectToScene(slot->boundingRect()).center(), DrawnRect(suit).center()).length();
    return false;
  }));
  ASSERT_GE(lastGap, 0);
  EXPECT_LT(lastGap, 4);
  WaitForTheTrumpOnTheScoreBoard();
  for (const auto& [size, name] : Shapes) {
    Resize(size);
    QQuickItem* slot = Find(u"ScoreBoard/Trump"_s);
    const QRectF star = slot->mapRectToScene(slot->boundingRect());
    const QRectF suit = DrawnRect(Find(u"ScoreBoard/Trump/TrumpSuit"_s));
    EXPECT_TRUE(star.adjusted(-1, -1, 1, 1).contains(suit)) << size.width() << " x " << size.height();
    EXPECT_LT(QLineF(star.center(), suit.center()).length(), 2) << size.width() << " x " << size.height();
  }
}

TEST_P(Trump, NarasIsAnnouncedWithoutMovingASuit) {
  Rooms().Script() = {.FirstSeat = 2, .Trump = static_cast<int>(records::ETrumpSuit::Naras)};
  SitDown(NoTrumpRoom);
  WaitForCommand("TrumpSelectCmd");
  Advance(100ms);
  for (int suit = 1; suit <= 4; ++suit) {
    EXPECT_EQ(Transform(WaitFor(Format(u"WaitingForTrumpDialog/Trump{0}", suit))).Offset(), QPointF());
  }
  Advance(1100ms);
  EXPECT_EQ(TextOf(u"WaitingForTrumpDialog/Message"_s), Announcement(u"Dialog/TrumpSelect/Naras"_s));
  // None of the four is the trump: they all fade, and none is left where the stopped pulse held it.
  for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(Find(Format(u"WaitingForTrumpDialog/Trump{0}", suit))->opacity(), 0);
  WaitForTheTrumpOnTheScoreBoard();
  ExpectTheMessageAboveThePile();
  ScreenshotEveryShape(u"table_naras"_s);
  WaitForTurn(*this);
  EXPECT_TRUE(IsShown(u"LeftSeat/Crown"_s)) << "The borrowed widget is back at its seat.";
}

// While somebody else announces the trump, the undealt pile shows only where a message stands over it: it folds away
// with the waiting message, stays away while the trump's message opens, and is whole again once the Hakem is home.
// Frame by frame, with the window taking each shape on the way.
TEST_P(Trump, TheUndealtPileNeverLiesBareUnderTheAnnouncement) {
  Rooms().Script() = {.FirstSeat = 2, .Trump = static_cast<int>(records::ETrumpSuit::Spades)};
  SitDown();
  QQuickItem* frame = WaitFor(u"WaitingForTrumpDialog/Message"_s)->parentItem();
  WaitForCommand("TrumpSelectCmd");
  QQuickItem* pile = Find(u"Pile"_s);
  const QString announced = Announcement(u"Suit/Spades"_s);
  bool folded = false;
  bool named = false;
  for (int step = 0; step < 300 && IsShown(u"LeftSeat/Crown"_s) == false; ++step) {
    if (step % 12 == 6) Resize(Shapes[(step / 12) % Shapes.size()].first);
    Advance(16ms);
    if (!IsShown(u"WaitingForTrumpDialog"_s)) break;
    const double width = Transform(frame).Scale().X;
    folded = folded || width < 0.05;
    named = named || TextOf(u"WaitingForTrumpDialog/Message"_s) == announced;
    EXPECT_LE(DrawnOpacity(pile), width + 0.02)
        << "frame " << step << ": the pile lies bare beside a message " << width << " of its width";
    if (DrawnRect(frame).width() < DrawnRect(pile).width() + 20) {
      EXPECT_LT(DrawnOpacity(pile), 0.02) << "frame " << step << ": the narrowed message uncovers the pile";
    }
    // The pile stays away until the trump has been named.
    if (!named && folded) EXPECT_LT(DrawnOpacity(pile), 0.01) << "frame " << step;
  }
  EXPECT_TRUE(folded);
  EXPECT_TRUE(named);
  Resize(Phone);
  // The pile comes back with the Hakem's flight home, before the second deal takes its cards.
  Advance(300ms);
  EXPECT_EQ(DrawnOpacity(pile), 1);
  WaitForTurn(*this);
  EXPECT_EQ(pile->opacity(), 1);
}

ZELMORA_IN_BOTH_LANGUAGES(Trump);

using ForcedTrump = HokmJourney;

TEST_F(ForcedTrump, OpensNoDialog) {
  Rooms().Script().FirstSeat = 0;
  Server().Content().MatchSettings(CasualRoom)["ForceSuit"] = boost::json::object{{"Suit", 3}, {"IconId", "Clubs"}};
  SitDown();
  ASSERT_TRUE(AdvanceUntil([&] {
    EXPECT_FALSE(IsShown(u"TrumpSelectDialog"_s) || IsShown(u"WaitingForTrumpDialog"_s));
    return !Rooms().Sent("SecondDealCmd").empty();
  }));
  WaitForTurn(*this);
  EXPECT_EQ(Rooms().Hokm().Trump, 3);
  EXPECT_EQ(ShownTable(*this), ServerTable(*this));
}

}  // namespace
}  // namespace zelmora::test
