#include <algorithm>
#include <array>
#include <vector>

#include <QLineF>

#include "hokm/tutorial/tutorial_manager.h"
#include "match_journey.h"

namespace zelmora::test {
namespace {

using hokm::HokmCardData;
using hokm::Suit;
using hokm::TutorialStep;

class GuidedMatch : public MatchJourney, public testing::WithParamInterface<Tongue> {
 protected:
  static constexpr double TouchPulse = 1.2;

  GuidedMatch() { Speak(GetParam()); }

  // Where the match is played; the pictures are taken at every shape.
  const QSize _shape = GetParam() == Tongue::Persian ? Tablet : TallPhone;

  // No screen leads to the guided match, so the journey opens its table.
  void OpenTable() {
    auto& scenes = Get<core::SceneManager>();
    hokm::TutorialManager::PrepareRoom(scenes);
    scenes.LoadSceneAsync(core::Scenes::Game, true, true);
    WaitForScene(core::Scenes::Game);
    _guide = Stage::Current().ActiveScene()->findChild<hokm::TutorialManager*>();
    ASSERT_NE(_guide, nullptr);
    _guide->Play(HokmTable(), *Get<session::InitDataStore>().User());
  }

  void Read(TutorialStep step, Duration time = 1s) {
    Advance(time);
    ASSERT_EQ(_guide->CurrentStep(), step);
    EXPECT_EQ(TextOf(u"TutorialGuide/Help"_s), Translate(hokm::HelpKeyOf(step)));
    ExpectEverySeatInSight(step);
    ExpectTheHandOnItsTarget(step);
    ExpectTheTablesWords(step);
    ScreenshotEveryShape(Format(u"guide_{0:D2}", static_cast<int>(step)));
  }

  // The guide names a hand by the word of the table's banners, and so a trick by another.
  void ExpectTheTablesWords(TutorialStep step) {
    if (GetParam() != Tongue::Persian) return;
    const QString hand = u"دست"_s;
    const QString trick = u"دور"_s;
    ASSERT_TRUE(Translate(u"Dialog/HandResult/Win/Normal"_s).contains(hand));
    struct Names {
      TutorialStep Step;
      bool Trick;
      bool Hand;
    };
    static constexpr std::array Steps{
        Names{TutorialStep::FollowSuit, true, false}, Names{TutorialStep::Score, true, true},
        Names{TutorialStep::LeadTrump, true, false}, Names{TutorialStep::HigherTrump, true, false},
        Names{TutorialStep::Finish, false, true}};
    const auto* names = std::ranges::find(Steps, step, &Names::Step);
    const QString text = TextOf(u"TutorialGuide/Help"_s);
    const bool namesTrick = names != Steps.end() && names->Trick;
    const bool namesHand = names != Steps.end() && names->Hand;
    EXPECT_EQ(text.contains(trick), namesTrick) << text.toStdString();
    EXPECT_EQ(text.contains(hand), namesHand) << text.toStdString();
  }

  // The panel, its button included, covers no seat and no trick counter at any shape.
  void ExpectEverySeatInSight(TutorialStep step) {
    for (const auto& [size, suffix] : Shapes) {
      Resize(size);
      const QQuickItem* panel = Find(u"TutorialGuide/Panel"_s);
      const QRectF body = panel->mapRectToScene(panel->boundingRect());
      QQuickItem* button = Find(u"TutorialGuide/Next"_s);
      const QRectF next = button ? DrawnRect(button) : QRectF();
      for (const auto* name : {u"LocalSeat", u"MateSeat", u"LeftSeat", u"RightSeat", u"OurTricks", u"TheirTricks"}) {
        const QRectF seat = DrawnRect(Find(QString::fromUtf16(name)));
        for (const QRectF covered : {body & seat, next & seat}) {
          EXPECT_TRUE(covered.isEmpty()) << "at step " << static_cast<int>(step) << ", " << size.width() << " x "
                                         << size.height() << ", the panel covers " << covered.width() << " x "
                                         << covered.height() << " of " << QString::fromUtf16(name).toStdString();
        }
      }
    }
    Resize(_shape);
  }

  // The pointing hand stays on what it points at whatever shape the window takes: the trump help one unit below the
  // Clubs option, clear of every suit's name even at the height of its pulse, and the first card's hint on its way
  // from the hand.
  void ExpectTheHandOnItsTarget(TutorialStep step) {
    if (step == TutorialStep::ChooseTrump) return ExpectTheTrumpHelpUnderClubs();
    if (step != TutorialStep::FirstCard) return;
    const std::string lead = standin::NameOf({static_cast<int>(Suit::Diamonds), HokmCardData::Ace + 1});
    for (const auto& [size, suffix] : Shapes) {
      Resize(size);
      QQuickItem* hint = Find(u"TutorialGuide/DragHint"_s);
      ASSERT_NE(hint, nullptr);
      // It travels from the hand to the table's centre, a way that crosses the card to lead in the fan's middle.
      const QPointF from = Transform(Find(u"Hand"_s)).WorldPosition();
      const QPointF now = Transform(hint).WorldPosition();
      const double along = QPointF::dotProduct(now, from) / QPointF::dotProduct(from, from);
      const double aside = std::abs(from.x() * now.y() - from.y() * now.x()) / QLineF({}, from).length();
      EXPECT_TRUE(along >= 0 && along <= 1 && aside < 3)
          << "at " << size.width() << " x " << size.height() << " the hint is off its way, at " << now.x() << ", "
          << now.y();
      const QRectF card = Transform(CardInHand(*this, lead)).WorldBounds();
      bool crosses = false;
      for (double share = 0; share <= 1; share += 0.02) crosses = crosses || card.contains(from * (1 - share));
      EXPECT_TRUE(crosses) << "at " << size.width() << " x " << size.height() << " the hint's way misses the card";
    }
    Resize(_shape);
  }

  void ExpectTheTrumpHelpUnderClubs() {
    for (const auto& [size, suffix] : Shapes) {
      Resize(size);
      const std::string at = std::to_string(size.width()) + " x " + std::to_string(size.height());
      QQuickItem* ring = Find(u"TutorialGuide/Ring"_s);
      QQuickItem* finger = Find(u"TutorialGuide/Finger"_s);
      ASSERT_TRUE(ring && finger) << at;
      const QPointF spot = Transform(Find(u"Trump3"_s)).WorldPosition() - QPointF(0, WorldUnit);
      for (QQuickItem* help : {ring, finger}) {
        const QPointF place = Transform(help).WorldPosition();
        EXPECT_LT(QLineF(place, spot).length(), 2)
            << at << ": " << help->objectName().toStdString() << " stands at " << place.x() << ", " << place.y();
      }
      // At the height of the pulse, about each one's own pivot.
      const auto pulsed = [&](QQuickItem* item, QPointF pivot) {
        const QRectF drawn = DrawnRect(item);
        const double grow = TouchPulse / Transform(item).Scale().X;
        return QRectF(pivot + (drawn.topLeft() - pivot) * grow, drawn.size() * grow);
      };
      const QRectF ringRect = pulsed(ring, DrawnRect(ring).center());
      const QRectF fingerRect = pulsed(finger, PointOf(finger, {0.5, 0}));
      for (int suit = 1; suit <= 4; ++suit) {
        const QRectF name = DrawnRect(Find(u"TrumpName"_s + QString::number(suit)));
        EXPECT_FALSE(name.intersects(ringRect)) << at << ": the ring covers the name of suit " << suit;
        EXPECT_FALSE(name.intersects(fingerRect)) << at << ": the hand covers the name of suit " << suit;
      }
    }
    Resize(_shape);
  }

  void ReadAndGoOn(TutorialStep step, Duration time = 1s) {
    WaitFor(u"TutorialGuide/Next"_s);
    // At the far side from the teacher, who sits on the right in Persian.
    const double nextX = DrawnRect(Find(u"TutorialGuide/Next"_s)).center().x();
    EXPECT_EQ(nextX < DrawnRect(Find(u"TutorialGuide/Panel"_s)).center().x(), GetParam() == Tongue::Persian);
    Read(step, time);
    Tap(u"TutorialGuide/Next"_s);
  }

  hokm::CardList Playable() {
    hokm::CardList cards;
    for (const auto& card : LocalSeat().Deck()->Cards()) {
      if (card->IsPlayable()) cards.push_back(card->Card());
    }
    return cards;
  }

  void TapToPlay(HokmCardData card) {
    WaitForTurn(*this);
    const std::string name = standin::NameOf({static_cast<int>(card.Suit), card.Rank + 1});
    TapCard(*this, name);
    Advance(100ms);
    TapCard(*this, name);
  }

  // The card that the step asks for is drawn whole, over its neighbours in the fan, until it is played; on the board it
  // lies under the cards played after it.
  void PlayTheOnlyCard(HokmCardData card) {
    ASSERT_EQ(Playable(), hokm::CardList{card});
    const QPointer<hokm::CardController> asked = LocalSeat().Deck()->PeekCard(card);
    for (const hokm::CardController* held : LocalSeat().Deck()->Cards())
      EXPECT_EQ(held->z() > 0, held == asked) << held->objectName().toStdString();
    TapToPlay(card);
    Advance(100ms);
    ASSERT_TRUE(asked && !LocalSeat().Deck()->IsThisMyCard(asked));
    EXPECT_EQ(asked->z(), 0);
  }

 private:
  hokm::TutorialManager* _guide = nullptr;
};

TEST_P(GuidedMatch, LeadsThroughThreeTricksAndIsThenPlayedToItsEnd) {
  using enum TutorialStep;
  StartAtHome(*this);
  Resize(_shape);
  const int coins = Coins();
  OpenTable();

  ReadAndGoOn(Teams, 3s);
  ReadAndGoOn(FirstDeal, 2s);
  WaitFor(u"TutorialGuide/Finger"_s);
  Tap(Find(u"Trump1"_s));
  Read(ChooseTrump);
  // The options that may not be chosen are darkened whole: nothing of the carpet shows through a star or its name.
  for (int suit : {1, 2, 4}) {
    QQuickItem* option = Find(Format(u"Trump{0}", suit));
    ASSERT_NE(option, nullptr) << suit;
    EXPECT_FALSE(option->parentItem()->isEnabled()) << suit;
    EXPECT_TRUE(option->parentItem()->property("locked").toBool()) << suit;
    for (QQuickItem* part : {option, Find(Format(u"TrumpName{0}", suit))}) {
      double opacity = 1;
      for (const QQuickItem* item = part; item; item = item->parentItem()) opacity *= item->opacity();
      EXPECT_DOUBLE_EQ(opacity, 1) << part->objectName().toStdString();
    }
  }
  // The trump help's end shows the next-step button; the rest of the deal, which the choice sends at once, starts the
  // first-card help, which hides it again before the choice's tap is over, so no tap can skip the first lead.
  QQuickItem* next = Find(u"TutorialGuide"_s)->findChild<QQuickItem*>(u"Next"_s);
  ASSERT_NE(next, nullptr);
  std::vector<bool> nextShown;
  const QMetaObject::Connection watch =
      QObject::connect(next, &QQuickItem::visibleChanged, [&] { nextShown.push_back(next->isVisible()); });
  Tap(u"Trump3"_s);
  QObject::disconnect(watch);
  EXPECT_EQ(nextShown, (std::vector{true, false}));
  // The chosen trump frees the other options, but the next step waits for the first lead, so its button stays hidden.
  for (int suit : {1, 2, 4}) {
    QQuickItem* option = Find(Format(u"Trump{0}", suit));
    ASSERT_NE(option, nullptr) << suit;
    EXPECT_TRUE(option->parentItem()->isEnabled()) << suit;
  }
  EXPECT_FALSE(IsShown(u"TutorialGuide/Next"_s));
  WaitFor(u"TutorialGuide/DragHint"_s);
  Read(FirstCard);
  // The card to lead is held out of the fan until it is played, also after the window's changes of shape.
  Advance(300ms);
  const HokmCardData lead{HokmCardData::Ace, Suit::Diamonds};
  const auto heightOf = [](hokm::CardController* card) { return Transform(card).LocalPosition().y(); };
  double others = -1e9;
  for (const auto& card : LocalSeat().Deck()->Cards()) {
    if (card->Card() != lead) others = std::max(others, heightOf(card));
  }
  EXPECT_GT(heightOf(LocalSeat().Deck()->PeekCard(lead)) - others, hokm::CardController::LiftHeight / 2);
  PlayTheOnlyCard(lead);
  Advance(500ms);
  for (const auto& card : LocalSeat().Deck()->Cards()) EXPECT_LT(heightOf(card), 10);
  EXPECT_FALSE(IsShown(u"TutorialGuide/DragHint"_s));
  ReadAndGoOn(FollowSuit);
  EXPECT_THAT(Playable(), testing::IsEmpty());
  // With no chat buttons between them, the hand comes as close to the carpet on a tall phone as on the phone.
  const auto bandAt = [&](QSize shape) {
    Resize(shape);
    QQuickItem* carpet = Find(u"Felt/Carpet"_s);
    const double units = Find(u"HokmTable"_s)->width() / shape.width();
    return (DrawnRect(Find(u"Hand"_s)).top() - carpet->mapRectToScene(carpet->boundingRect()).bottom()) * units;
  };
  const double phoneBand = bandAt(Phone);
  EXPECT_LT(bandAt(TallPhone), phoneBand + 30) << "on the phone " << phoneBand;
  Resize(_shape);
  // The score board pulses to be noticed; its picture is taken as it comes back, not at its largest.
  ReadAndGoOn(Score, 1800ms);
  Read(LeadTrump);
  PlayTheOnlyCard({HokmCardData::Two, Suit::Clubs});
  ReadAndGoOn(HigherTrump);
  EXPECT_THAT(Playable(), testing::IsEmpty());
  ReadAndGoOn(NoHearts);
  Read(Cut);
  PlayTheOnlyCard({5, Suit::Clubs});
  ReadAndGoOn(Finish);
  EXPECT_EQ(Model().TeamAt(0).Tricks, 2);
  EXPECT_FALSE(IsShown(u"TutorialGuide"_s));
  EXPECT_EQ(Playable().size(), 10);

  for (;;) {
    Until([&] { return !Playable().empty() || IsShown(u"EndGameDialog"_s); });
    if (IsShown(u"EndGameDialog"_s)) break;
    TapToPlay(Playable().back());
  }
  Tap(u"EndGameDialog/Continue"_s);
  WaitForScene(core::Scenes::MainMenu);
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(Rooms().HasRoom());
}
ZELMORA_IN_BOTH_LANGUAGES(GuidedMatch);

}  // namespace
}  // namespace zelmora::test
