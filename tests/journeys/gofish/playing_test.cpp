#include <QQuickWindow>

#include "core/prefs/prefs.h"
#include "journeys/gofish/go_fish_journey.h"
#include "localization/numbers/number_texts.h"
#include "support/journey/frames.h"
#include "support/warnings.h"
#include "table/intro/intro_seat.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GoFishGame : public GoFishTableOf<BilingualJourney> {};

/// The least felt, in pixels, that keeps two things on the table apart to the eye.
constexpr double Felt = 8;

/// How far the point lies from the card as it is drawn, turned as it lies; 0 when it lies under the card.
double DistanceToCard(QPointF point, const QQuickItem& card) {
  const std::array corners{card.mapToScene({0, 0}), card.mapToScene({card.width(), 0}),
                           card.mapToScene({card.width(), card.height()}), card.mapToScene({0, card.height()})};
  if (QPolygonF(QList<QPointF>(corners.begin(), corners.end())).containsPoint(point, Qt::OddEvenFill)) return 0;
  double nearest = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const QPointF from = corners[i];
    const QPointF edge = corners[(i + 1) % corners.size()] - from;
    const double along =
        std::clamp(QPointF::dotProduct(point - from, edge) / QPointF::dotProduct(edge, edge), 0.0, 1.0);
    nearest = std::min(nearest, QLineF(point, from + along * edge).length());
  }
  return nearest;
}

TEST_P(GoFishGame, IsPlayedByTapsFromTheLobbyAndBack) {
  // One language plays the pack to its last card.
  if (GetParam() == Tongue::Persian) Rooms().Script().SetsPerMatch = 3;
  const int coinsBefore = Player().Coins;
  Rooms().After("StartGameCmd", [this] { Rooms().Send(Rooms().Sent("StartGameCmd").front()); });
  for (int turn = 1; turn < 300; ++turn) Rooms().Before("ChangeTurnCmd", [this] { ExpectTableShowsMirror(); }, turn);
  SitDown();
  EXPECT_EQ(Coins(), coinsBefore - Fee);

  PlayGoFishByTaps(*this);
  Advance(4s);
  const bool won = Player().Wins == 1;
  // The sea's emblem, not the spade of Hokm.
  EXPECT_EQ(Find(u"EndGameDialog/ResultEmblem"_s)->property("source").toString(),
            won ? u"seats/emblem_win_sea"_s : u"seats/emblem_lose_sea"_s);
  Tap(u"EndGameDialog/Continue"_s);
  WaitForScene(core::Scenes::MainMenu);

  EXPECT_THAT(Rooms().Received("RequestSyncCmd"), IsEmpty());
  EXPECT_EQ(Coins(), Player().Coins);
  EXPECT_EQ(Coins(), coinsBefore - Fee + (won ? 100 : 0));
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), won ? 1 : 0);
}

// The hands are dealt before the carpet has come in, but each is seen only with its seat: until the first seat comes
// in, nothing of them shows over the bare sea.
TEST_P(GoFishGame, EachHandIsSeenOnlyOnceItsSeatHasComeIn) {
  StartAtHome(*this);
  PressEnter(*this, GoFishRoom);
  const auto seen = [](const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem()) opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity > 0;
  };
  const auto aSeatIsIn = [&] {
    for (const QString& name : {u"OwnSeat"_s, u"RightSeat"_s, u"TopSeat"_s, u"LeftSeat"_s}) {
      QQuickItem* seat = Find(name);
      if (seat && std::ranges::any_of(seat->findChildren<table::IntroSeat*>(), seen)) return true;
    }
    return false;
  };
  std::size_t framesWithHands = 0;
  for (const Duration end = Time.Elapsed() + 30s; !aSeatIsIn();) {
    ASSERT_LT(Time.Elapsed(), end) << "no seat came in";
    const std::vector<QQuickItem*> held = FindAll(u"HeldCard"_s);
    if (!held.empty()) ++framesWithHands;
    for (QQuickItem* card : held)
      EXPECT_FALSE(seen(card)) << "a card of " << card->parentItem()->objectName().toStdString();
    Advance(16ms);
  }
  EXPECT_GT(framesWithHands, 0U) << "the hands were dealt only once the seats had come in";
}

// The pond is laid out on the carpet once it has unrolled, never over the bare sea or the carpet's rolled strip.
TEST_P(GoFishGame, ThePondIsLaidOutOnlyOnTheUnrolledCarpet) {
  StartAtHome(*this);
  PressEnter(*this, GoFishRoom);
  std::size_t framesWithPond = 0;
  for (const Duration end = Time.Elapsed() + 30s; framesWithPond < 60;) {
    ASSERT_LT(Time.Elapsed(), end) << "the pond was never laid out";
    Advance(16ms);
    QQuickItem* carpet = Find(u"Carpet"_s);
    std::vector<QQuickItem*> cards = FindAll(u"PondCard"_s);
    std::erase_if(cards, [](const QQuickItem* card) {
      double opacity = 1;
      for (; card; card = card->parentItem()) opacity *= card->opacity();
      return opacity == 0;
    });
    if (cards.empty()) continue;
    ++framesWithPond;
    ASSERT_NE(carpet, nullptr);
    EXPECT_EQ(carpet->property("spread").toDouble(), 1) << "pond cards over a carpet still rolling out";
    EXPECT_FALSE(IsShown(u"CarpetRoll"_s)) << "pond cards beside the carpet's roll";
    const QRectF floor = carpet->mapRectToScene(carpet->boundingRect());
    for (QQuickItem* card : cards) {
      EXPECT_TRUE(floor.contains(DrawnRect(card).center())) << "a pond card off the carpet";
    }
  }
}

TEST_P(GoFishGame, AGameEndsOnItsGainsOnceTheLastSetIsMadeAndTheResultHasSettled) {
  // The same whole game in both languages, so that their pictures of the result agree.
  SitDown();
  // The table as it opens, once the players have taken their seats and the pond is laid out.
  ScreenshotEveryShape(u"gofish_intro"_s);
  const int xpBefore = Player().Xp;
  PlayGoFishByTaps(*this);
  // Once the panel has opened, its gains have popped and the confetti has fallen.
  Advance(6s);
  // Behind the panel the table shows why the game is over: all thirteen sets made, no card left in a hand or the pond.
  int sets = 0;
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_THAT(Seat(seat).Deck().Cards(), IsEmpty()) << "seat " << seat;
    sets += Seat(seat).property("scoreText").value<ui::CustomText*>()->Text().toInt();
  }
  EXPECT_EQ(sets, 13);
  EXPECT_THAT(FindAll(u"PondCard"_s), IsEmpty());
  ASSERT_EQ(Player().Wins, 0) << "the scripted game is lost, in both languages";
  EXPECT_FALSE(IsShown(u"EndGameDialog/Coins"_s)) << "a lost game pays no coins";
  EXPECT_EQ(TextOf(u"EndGameDialog/Xp"_s), u"+"_s + localization::GroupedNumber(Player().Xp - xpBefore));
  EXPECT_FALSE(IsShown(u"EndGameDialog/Trophies"_s)) << "Go Fish hands over no trophy breakdown";
  ScreenshotEveryShape(u"gofish_result"_s);
}

TEST_P(GoFishGame, ACardAndThenASeatMakeOneRequest) {
  const bool persian = GetParam() == Tongue::Persian;
  SitDown();
  // Each count of sets leads with its fish, which is on the right in Persian.
  const std::vector<QQuickItem*> scores = FindAll(u"Score"_s);
  ASSERT_EQ(scores.size(), 4U);
  for (QQuickItem* score : scores)
    EXPECT_EQ(DrawnRect(score).center().x() < DrawnRect(score->parentItem()).center().x(), persian);
  // The prompt lies off the board, inside the window and clear of every seat, the top hand and the way out.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const QRectF prompt = DrawnRect(Find(u"Prompt"_s));
    const QRectF carpet = Find(u"Carpet"_s)->mapRectToScene(Find(u"Carpet"_s)->boundingRect());
    const std::string shape = std::to_string(size.width()) + " x " + std::to_string(size.height());
    EXPECT_FALSE(prompt.isEmpty()) << shape;
    EXPECT_TRUE(QRectF(QPointF(), size).contains(prompt)) << shape;
    EXPECT_FALSE(prompt.intersects(carpet))
        << shape << ": the prompt's bottom lies " << prompt.bottom() - carpet.top() << " into the board";
    // The hand sits at the bottom edge, a tall screen's too, with no band of water below it.
    EXPECT_LT(size.height() - DrawnRect(Find(u"OwnHand"_s)).bottom(), 20) << shape;
    for (const auto* other : {u"OwnSeat", u"LeftSeat", u"RightSeat", u"TopSeat", u"TopHand", u"Leave"}) {
      EXPECT_FALSE(prompt.intersects(DrawnRect(Find(QString::fromUtf16(other)))))
          << QString::fromUtf16(other).toStdString() << " at " << shape;
    }
  }
  ScreenshotEveryShape(u"gofish_turn"_s);
  TapSeat(*this, 2);
  PickRank(*this, 13);
  PickRank(*this, 7);
  EXPECT_THAT(Rooms().Received(), IsEmpty());
  EXPECT_EQ(std::ranges::count_if(Seat(Me).Deck().Cards(), &gofish::HandCardView::Picked), 1);
  ScreenshotEveryShape(u"gofish_picked"_s);
  // The middle card of the fan rises highest when it is picked, and still leaves our own name whole.
  const auto held = Seat(Me).Deck().Cards();
  PickRank(*this, held.at(held.size() / 2)->CardData().Rank);
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    Advance(300ms);
    const QRectF name = DrawnRect(Find(u"OwnSeat/NamePlate"_s));
    for (gofish::HandCardView* card : Seat(Me).Deck().Cards()) {
      EXPECT_FALSE(DrawnRect(card).intersects(name))
          << size.height() << " high: a card reaches " << name.bottom() - DrawnRect(card).top() << " into our name";
    }
    // Felt lies between our seat's timer ring, grown for our turn, and the draw pile: between it and every card of the
    // pile as it lies, and between it and the lowest that a card can lie, on its corner at the bottom of the pile's
    // area.
    const QRectF ring = DrawnRect(Find(u"OwnSeat/Timer"_s));
    const double radius = ring.width() / 2;
    for (QQuickItem* card : FindAll(u"PondCard"_s)) {
      EXPECT_GE(DistanceToCard(ring.center(), *card) - radius, Felt)
          << size.height() << " high: a pile card lies " << DistanceToCard(ring.center(), *card) - radius
          << " from our ring";
    }
    const QQuickItem& anyCard = *FindAll(u"PondCard"_s).at(0);
    const double halfDiagonal =
        QLineF(anyCard.mapToScene({0, 0}), anyCard.mapToScene({anyCard.width(), anyCard.height()})).length() / 2;
    const QQuickItem* area = Find(u"PileArea"_s);
    const double lowest = area->mapRectToScene(area->boundingRect()).bottom() + halfDiagonal;
    EXPECT_GE(ring.center().y() - radius - lowest, Felt) << size.height() << " high: the lowest card can reach "
                                                         << lowest - ring.center().y() + radius << " into our ring";
  }
  Resize(Phone);
  PickRank(*this, 7);

  TapSeat(*this, 3);
  TapSeat(*this, 2);
  EXPECT_THAT(Rooms().Received(),
              ElementsAre(HasSubstr(R"("TargetIndex":3,"RequestedCardRank":7,"Type":2,"SenderIndex":1})")));
  EXPECT_TRUE(TextOf(u"OwnBubble"_s).contains(Seat(3).Player()->User.name));

  WaitForCommand("RespondToCardRequestCmd");
  Advance(400ms);
  EXPECT_EQ(TextOf(u"TopBubble"_s), persian ? u"آره، یدونه دارم!"_s : u"Yes, I have one!"_s);
  ScreenshotEveryShape(u"gofish_answer"_s);
  WaitForCommand("CompleteSetCollectedCmd");
  // The laid-out set lies across the middle of the pond on every shape, also when the window changes its shape while
  // the set flies out of the hand, and after it has landed.
  const auto expectTheSetInThePond = [this] {
    QRectF set;
    for (QQuickItem* item : FindAll(u"HeldCard"_s)) {
      const auto* card = qobject_cast<gofish::HandCardView*>(item);
      if (card && card->CardData().Rank == 7) set |= DrawnRect(item);
    }
    const QQuickItem* pond = Find(u"Pond"_s);
    const QSize size = Stage::Current().Window().size();
    EXPECT_LT(QLineF(set.center(), pond->mapRectToScene(pond->boundingRect()).center()).length(), 12)
        << size.width() << " x " << size.height();
  };
  Advance(300ms);
  Resize(TallPhone);
  Advance(700ms);
  expectTheSetInThePond();
  EXPECT_EQ(TextOf(u"OwnSeat/Score"_s), u"0"_s);
  for (const auto& [size, name] : Shapes) {
    Resize(size);
    expectTheSetInThePond();
  }
  Resize(Phone);
  ScreenshotEveryShape(u"gofish_set"_s);

  WaitForCommand("ChangeTurnCmd", 2);
  EXPECT_EQ(TextOf(u"OwnSeat/Score"_s), u"1"_s);
  Ask(12, 2);
  WaitForCommand("RespondToCardRequestCmd", 2);
  Advance(1300ms);
  EXPECT_EQ(TextOf(u"RightBubble"_s), persian ? u"آره، 2تا دارم!"_s : u"Yes, I have two!"_s);
  // The picture once both queens have come to rest in our hand.
  const auto hand = [this] {
    std::vector<QPointF> places;
    for (gofish::HandCardView* card : Seat(Me).Deck().Cards()) places.push_back(Transform(card).WorldPosition());
    return places;
  };
  for (auto [before, step] = std::pair(hand(), 0); before.size() != 4 || before != hand(); ++step) {
    ASSERT_LT(step, 50) << "the queens never settled";
    before = hand();
    Advance(100ms);
  }
  // The turn comes back to us, who got what we asked for: our seat wears the turn's ring and the banner asks again.
  WaitForCommand("ChangeTurnCmd", 3);
  Advance(600ms);
  EXPECT_TRUE(IsShown(u"OwnSeat/Timer"_s));
  EXPECT_EQ(Find(u"Prompt"_s)->property("key"), u"GoFish/Prompt/PickCard"_s);
  ScreenshotEveryShape(u"gofish_hand_over"_s);

  Ask(13, 0);
  WaitForCommand("DrawCardCmd");
  Advance(400ms);
  EXPECT_TRUE(IsShown(u"LeftBubble/Bubble"_s));
  ScreenshotEveryShape(u"gofish_draw"_s);
  DrawByTap(*this);
  ExpectTableToComeRight();
}

ZELMORA_IN_BOTH_LANGUAGES(GoFishGame);

TEST_P(GoFishGame, LargeHandsFitEveryScreenAndEachCardCanBePicked) {
  SitDown();
  Rooms().Hold();
  standin::GoFishState state = Rooms().GoFish();
  // Early in a game, one pack dealt out: eighteen cards of every rank in our hand, no rank whole anywhere and no set
  // collected yet.
  state.Hands = {standin::ParseCards("3H 4H 2C 3C 4C 5C 6C"), standin::WholeSuit(standin::Card::Diamonds),
                 standin::ParseCards("6H 7H 7C 8C 9C 10C JC"), standin::ParseCards("8H 10H QC KC AC 2S 3S")};
  std::ranges::move(standin::ParseCards("2H 5H 9H JH AH"), std::back_inserter(state.Hands[Me]));
  state.Scores = {0, 0, 0, 0};
  state.Pile = standin::ParseCards("QH KH 4S 5S 6S 7S 8S 9S 10S JS QS KS AS");
  Rooms().Send(wire::Sync(state, {}, Me, 8s));
  Advance(3s);

  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    for (gofish::HandCardView* card : Seat(Me).Deck().Cards()) {
      Tap(card, {0.1, 0.16});
      EXPECT_TRUE(card->Picked()) << card->CardData().Rank;
    }
    Advance(300ms);
    Screenshot(u"gofish_full"_s + QStringView(suffix).toString());
  }
}

TEST_P(GoFishGame, OutsideTheLocalTurnAPersonsSeatOpensTheirCardAndABotsDoesNot) {
  Rooms().Script().FirstSeat = 0;
  EnterRoom(*this, GoFishRoom);
  WaitForCommand("ChangeTurnCmd");
  Rooms().Hold();

  // The same table once more, as if seat 2 were a person's.
  auto& scenes = Get<core::SceneManager>();
  core::MainMenuToGameSceneData match = scenes.SceneChangeDataContainer().MainMenuToGameSceneData.value();
  auto& rival = *std::ranges::find(match.Participants, 2, &core::SeatUserInfo::Index);
  rival = core::SeatUserInfo(u"4711"_s, 2, 321);
  rival.name = u"Shirin"_s;
  rival.avatar_id = 101;
  scenes.SetGameScenePrerequisite(match.SelectedRoomDto, 0, false, match.TrackerId, match.Participants);
  scenes.LoadSceneAsync(core::Scenes::GoFish, true, false);
  // Once the carpet has unrolled; the room stays silent, so the seats wait for their players.
  Advance(4s);
  PressKey(Qt::Key_A);
  Advance(3s);

  TapSeat(*this, 3);
  EXPECT_FALSE(IsShown(u"PlayerCard"_s));
  TapSeat(*this, 2);
  EXPECT_TRUE(TextOf(u"PlayerCard"_s).contains(u"Shirin"_s));
  EXPECT_TRUE(TextOf(u"PlayerCard/Trophies"_s).contains(u"321"_s));
}

TEST_F(GoFishJourney, WhenTheTimeRunsOutTheServersAskForUsEndsOurChoice) {
  SitDown();
  PickRank(*this, 7);
  // The server asks in our place once our time is up, and the table shows that ask as ours.
  WaitForCommand("RequestCardCmd");
  const boost::json::object ask = boost::json::parse(Rooms().Sent("RequestCardCmd").front()).as_object();
  Advance(500ms);
  EXPECT_TRUE(IsShown(u"OwnBubble/Bubble"_s));
  EXPECT_TRUE(
      TextOf(u"OwnBubble"_s).contains(Seat(static_cast<int>(ask.at("TargetIndex").as_int64())).Player()->User.name));
  EXPECT_EQ(std::ranges::count_if(Seat(Me).Deck().Cards(), &gofish::HandCardView::Picked), 0);
  EXPECT_FALSE(IsShown(u"Prompt"_s));

  // A tap on a rival after that asks nothing.
  for (const int seat : {0, 2, 3}) TapSeat(*this, seat);
  EXPECT_THAT(Rooms().Received("RequestCardCmd"), IsEmpty());
  WaitForCommand("RespondToCardRequestCmd");
  ExpectTableToComeRight();
}

TEST_F(GoFishJourney, ASeatWhoseTemplateHasNoPlacesForASetStillScoresIt) {
  SitDown();
  auto* places = Seat(Me).Deck().property("collectCardsPlaces").value<QQuickItem*>();
  ASSERT_NE(places, nullptr);
  for (QQuickItem* place : places->childItems()) delete place;
  const ExpectedWarnings warnings(u"no places to lay out a collected set"_s);

  Ask(7, 3);
  WaitForCommand("CompleteSetCollectedCmd");
  WaitForCommand("ChangeTurnCmd", 2);
  EXPECT_EQ(TextOf(u"OwnSeat/Score"_s), u"1"_s);
  EXPECT_EQ(warnings.Count(), 1);
}

TEST_F(GoFishJourney, APileCardCanBePushedAroundButNotOffTheTable) {
  SitDown();
  QQuickItem* card = Find(u"PondCard"_s);
  Tap(card);
  Drag(PointOf(card), {5, 5});

  const QRectF area = Transform(Pile().property("cardsSpreadArea").value<QQuickItem*>()).WorldBounds();
  EXPECT_NEAR(Transform(card).WorldPosition().x(), area.left(), 1);
  EXPECT_NEAR(Transform(card).WorldPosition().y(), area.bottom(), 1);
  ExpectTableToComeRight();
}

// From the end's button until the doors have shut, the finished table is never seen lit.
TEST_F(GoFishJourney, TheTableStaysVeiledFromTheEndToTheDoors) {
  Rooms().Script().SetsPerMatch = 1;
  SitDown();
  const double lit = FooterLightness(Grab());
  Ask(7, 3);
  WaitFor(u"EndGameDialog/Continue"_s);
  Advance(5s);
  Tap(u"EndGameDialog/Continue"_s);
  int frames = 0;
  const auto look = [&](const QImage& frame, int number) {
    ++frames;
    EXPECT_LT(FooterLightness(frame), lit / 2) << "Frame " << number << " shows the table lit.";
  };
  ASSERT_TRUE(WatchFrames(*this, [&] { return IsIn(core::Scenes::MainMenu); }, look, 30s));
  EXPECT_GT(frames, 5);
}

}  // namespace
}  // namespace zelmora::test
