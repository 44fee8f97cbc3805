#include <limits>

#include "menu/rooms/room_entries.h"
#include "menu/rooms/tables_ui_controller.h"
#include "menu/scene/menu_memory.h"
#include "menu_journey.h"
#include "standin/liveops/races.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::test {
namespace {

using standin::Fault;

class Lobby : public MenuJourney {
 protected:
  int CurrentRoomIndex() { return Find<menu::TablesUIController>()->CurrentIndex(); }

  /// Drags from the current card's picture, by window pixels.
  void Swipe(QPointF distance) {
    // Starts at 0.3 of the carousel's height, on the picture, so the drag begins on the card
    // itself. The wait after it gives the turn time to end before a caller reads the index.
    const QPointF from = PointOf(Find(u"Carousel"_s), {0.5, 0.3});
    Drag(from, from + distance);
    Advance(400ms);
  }

  // The settings and back buttons are checked as a pair: the landing has the first and not the
  // second, while a mode's room list has it the other way round.
  void ExpectLanding() {
    EXPECT_TRUE(IsShown(u"HomePage"_s));
    EXPECT_TRUE(IsShown(u"Footer"_s));
    EXPECT_TRUE(IsShown(u"HeaderSettingsButton"_s));
    EXPECT_FALSE(IsShown(u"HeaderBackButton"_s));
  }
};

/// The races that run, of the stand-in's two, and whether the cup has started by the sign-in.
class LobbyShortcuts : public Lobby, public testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  /// How far the middle of the shortcuts that show stands from the page's middle, in window pixels.
  qreal OffCentre() {
    // Spans the visible buttons from the leftmost edge to the rightmost, in scene coordinates.
    // With edges at 100 and 440 and the page's middle at 270, the result is 340 / 2 + 100 - 270 =
    // 0.
    auto* row = Find(u"Shortcuts"_s);
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    const auto take = [&](QQuickItem* button) {
      // A hidden or still empty button would widen the span without being seen, so it is left out.
      if (!button->isVisible() || button->width() <= 0) return;
      left = std::min(left, button->mapToScene({0, 0}).x());
      right = std::max(right, button->mapToScene({button->width(), 0}).x());
    };
    for (auto* child : row->childItems()) {
      const QString name = child->objectName();
      // These two hold buttons of their own and may be wider than what they show, because they can
      // keep room for events. Their children are measured instead.
      if (name == u"CupPlace"_s || name == u"EventButtons"_s) {
        for (auto* inner : child->childItems()) take(inner);
      } else {
        take(child);
      }
    }
    auto* page = Find(u"HomePage"_s);
    return (left + right) / 2 - page->mapToScene({page->width() / 2, 0}).x();
  }
};
INSTANTIATE_TEST_SUITE_P(Cases, LobbyShortcuts, testing::Combine(testing::Values(0, 1, 2), testing::Bool()));

TEST_P(LobbyShortcuts, TheFirstFrameHasTheRowWhichGlidesToItsCentreAndNeverJumps) {
  const auto [races, cupRuns] = GetParam();
  // Takes a fresh copy of the races and cuts it to the case's number, so one case's cut doesn't
  // carry over into the next.
  auto& running = Server().Content()["Races"] = standin::GameContent()["Races"];
  running.as_array().resize(static_cast<std::size_t>(races));
  if (!cupRuns) Server().Content()["Bucket"].at("startsInSeconds") = 3600;
  // The late answer leaves a stretch of frames in which the lobby stands without knowing its
  // events, which is the stretch under test.
  Server().Inject("GetActiveLiveOps", Fault::Delay(300ms));
  // Every frame of the lobby, from its first until its events are in and a while after. `mayGlide` says whether the
  // row may give back room kept for events that did not come; without it no shortcut moves at all.
  const auto watchTheLobbyCome = [this](bool mayGlide) {
    // Empty until the button is first seen, so its first position counts as a start and not as a
    // movement.
    std::optional<qreal> lastAt;
    qreal travelled = 0;
    qreal largestStep = 0;
    int framesWithoutTheRow = 0;
    // Works as a condition and a measurement at once: each call records one look at the lobby, and
    // it returns true once the page reports its shortcuts settled.
    const auto look = [&] {
      auto* coins = Find(u"FreeCoinsButton"_s);
      if (!IsIn(core::Scenes::MainMenu) || !IsShown(u"HomePage"_s)) return false;
      // A row that is still fading in counts as missing, so the row has to be fully opaque from
      // the first look at the home page.
      if (!coins || Find(u"Shortcuts"_s)->opacity() < 1) ++framesWithoutTheRow;
      // The bar above them shows the level and its progress from the same frame.
      if (!IsShown(u"XpBar/Level"_s) || TextOf(u"XpBar/Progress"_s).isEmpty()) ++framesWithoutTheRow;
      if (!coins) return false;
      const qreal at = PointOf(coins).x();
      if (lastAt) {
        travelled += std::abs(at - *lastAt);
        largestStep = std::max(largestStep, std::abs(at - *lastAt));
      }
      lastAt = at;
      return Find(u"HomePage"_s)->property("shortcutsSettled").toBool();
    };
    ASSERT_TRUE(AdvanceUntil(look, 10s));
    // Keeps looking for another 1.5 s after settling. It fails if the page or the button goes away
    // or the row becomes unsettled again, and any late movement still adds to the totals below.
    ASSERT_FALSE(AdvanceUntil([&] { return !look(); }, 1500ms));
    EXPECT_EQ(framesWithoutTheRow, 0);
    // For a glide of 80 pixels the largest step must stay under 40.5, so a single jump of 80
    // fails. The extra half pixel lets a row that doesn't move at all pass, as 0 < 0.5.
    if (mayGlide) {
      // The room glides back over a quarter of a second: no frame takes more than a part of the way.
      EXPECT_LT(largestStep, travelled / 2 + 0.5);
    } else {
      EXPECT_LT(travelled, 0.5);
    }
    EXPECT_LT(std::abs(OffCentre()), 1.0);
  };
  // A very first start keeps room for both races.
  Start();
  // Only with both races running is all the kept room used; with none or one, the row has room to
  // give back and may glide.
  watchTheLobbyCome(races < 2);
  EXPECT_EQ(IsShown(u"RaceButton"_s), races > 0);
  EXPECT_EQ(IsShown(u"GrandRaceButton"_s), races > 1);
  EXPECT_EQ(IsShown(u"BucketButton"_s), cupRuns);
  // The number of races is remembered here, and the two later passes depend on it: the room kept
  // then matches what comes, so no movement is allowed.
  EXPECT_EQ(menu::LobbyEventButtons.Get(), races);

  // Once the lobby has been seen, a reload keeps room for what the last one had.
  DismissPrompts(*this);
  OpenFromSettingsMenu(u"Settings"_s);
  Tap(u"Language/Switch"_s);
  Tap(u"Setting/Accept"_s);
  // The old lobby must be gone before watching starts, or its already settled row would be taken
  // for the new one.
  WaitForScene(core::Scenes::Intro);
  watchTheLobbyCome(false);

  // A usual start lays the row out as the last run left it.
  Restart();
  watchTheLobbyCome(false);
}

TEST_F(Lobby, AVisitSpentAwayFromTheHomePageStillKeepsRoomForItsEvents) {
  Server().Inject("GetActiveLiveOps", Fault::Delay(600ms));
  Start();
  ASSERT_TRUE(AdvanceUntil([&] { return IsIn(core::Scenes::MainMenu) && IsShown(u"Footer/ShopTab"_s); }, 10s));
  DismissPrompts(*this);
  Tap(u"Footer/ShopTab"_s);
  ASSERT_TRUE(AdvanceUntil([&] { return Find(u"HomePage"_s) == nullptr; }, 2s));
  // Longer than the 600 ms delay, so the events arrive while the home page doesn't exist.
  Advance(1s);
  // The events came while the shop was in sight; the next lobby still keeps room for both races from its first frame.
  Get<ui::IPagesManager>().ShowPage(ui::PageType::Home);
  Advance(700ms);
  DismissPrompts(*this);
  OpenFromSettingsMenu(u"Settings"_s);
  Tap(u"Language/Switch"_s);
  Tap(u"Setting/Accept"_s);
  WaitForScene(core::Scenes::Intro);
  ASSERT_TRUE(AdvanceUntil([&] { return IsIn(core::Scenes::MainMenu) && IsShown(u"FreeCoinsButton"_s); }, 10s));
  const auto* events = Find(u"EventButtons"_s);
  ASSERT_NE(events, nullptr);
  // Two places of 170 make 340, so the room for both races is there as soon as the free coins
  // button shows.
  EXPECT_GE(events->width(), 2 * 170);
}

TEST_F(Lobby, TheShortcutsTakeTapsBeforeTheEventsAreKnown) {
  Server().Inject("GetActiveLiveOps", Fault::Delay(600ms));
  Start();
  ASSERT_TRUE(AdvanceUntil([&] { return IsIn(core::Scenes::MainMenu) && IsShown(u"FreeCoinsButton"_s); }, 10s));
  Tap(Find(u"FreeCoinsButton"_s));
  Advance(300ms);
  EXPECT_TRUE(IsShown(u"FreeCoinOverlay"_s));
  // The tap must not cause the events to be asked for a second time.
  EXPECT_EQ(Server().Log().Count("GetActiveLiveOps"), 1);
}

TEST_F(Lobby, WithoutTheSinglePlayerModeTheRoomsAreTheLandingAndSwipesTurnThem) {
  Player().Segments.clear();
  StartAtHome(*this);
  ExpectLanding();
  EXPECT_FALSE(IsShown(u"ModeSelector"_s));

  // The threshold is a thirtieth of the width: 18 pixels.
  const std::vector<std::pair<QPointF, int>> swipes{{{60, 0}, 0},  {{-17, 0}, 0},  {{-60, 61}, 0},
                                                    {{-19, 0}, 1}, {{-260, 0}, 2}, {{60, 10}, 1}};
  // The swipes run in order on one carousel, so each index builds on the last. To the right at the
  // first room stays at 0; 17 pixels is under the threshold; 61 down against 60 across counts as
  // vertical; 19 turns to 1; 260 still turns just one room, to 2; and 60 to the right goes back to
  // 1.
  for (const auto& [distance, index] : swipes) {
    Swipe(distance);
    EXPECT_EQ(CurrentRoomIndex(), index) << distance.x();
  }
  // Indices count from 0 and room names from 1: at index 1 the second room is current, its
  // neighbour Room3 is in view, and Room4 is too far away.
  EXPECT_TRUE(IsShown(u"Room3"_s));
  EXPECT_FALSE(IsShown(u"Room4"_s));
}

TEST_F(Lobby, TheModesLeadToTheirRoomsAndBack) {
  StartAtHome(*this);
  Tap(u"SinglePlay"_s);
  EXPECT_EQ(TextOf(u"Carousel/Description"_s), Translate(u"Server/Room/Lahijan/Info"_s));
  EXPECT_FALSE(IsShown(u"Shortcuts"_s));
  EXPECT_FALSE(IsShown(u"HeaderSettingsButton"_s));

  // The next single-player room can be looked at but offers no way in.
  Tap(u"Carousel/Next"_s);
  EXPECT_FALSE(IsShown(u"Carousel/Enter"_s));
  EXPECT_EQ(TextOf(u"Carousel/Description"_s), Translate(u"Server/Room/Kerman/Info"_s));
  Tap(u"HeaderBackButton"_s);
  ExpectLanding();
  Tap(u"OnlinePlay"_s);
  EXPECT_EQ(CurrentRoomIndex(), 0);
  EXPECT_FALSE(IsShown(u"Carousel/Description"_s));
}

TEST_F(Lobby, TheModeCardsShareTheHeightWithEvenGapsAndTheirArchesBreakThroughTheirTopEdge) {
  StartAtHome(*this);
  std::vector<QSize> sizes{QSize(540, 1030), QSize(540, 1110), QSize(540, 1190)};
  for (const auto& [size, suffix] : Shapes) sizes.push_back(size);
  for (const QSize size : sizes) {
    Resize(size);
    Advance(100ms);
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    // Gives a card's board as a window rectangle from its top left and bottom right corners, so it
    // can be compared with items elsewhere in the tree.
    const auto boardOf = [this](const QString& card) {
      QQuickItem* board = Find(card + u"/Board"_s);
      return QRectF(PointOf(board, {0, 0}), PointOf(board, {1, 1}));
    };
    const QRectF online = boardOf(u"OnlinePlay"_s);
    const QRectF single = boardOf(u"SinglePlay"_s);
    // Above the first card, between the two and under the second, in window pixels.
    const std::array gaps{online.top() - DrawnRect(Find(u"Shortcuts"_s)).bottom(), single.top() - online.bottom(),
                          PointOf(Find(u"Footer"_s), {0.5, 0}).y() - single.bottom()};
    // Each gap must lie between 20 and 80 pixels and the three must differ by less than 20: 30, 40
    // and 45 pass, while 25, 40 and 50 fail on their spread of 25.
    EXPECT_GT(*std::ranges::min_element(gaps), 20);
    EXPECT_LT(*std::ranges::max_element(gaps), 80) << "a bare band around the cards";
    EXPECT_LT(*std::ranges::max_element(gaps) - *std::ranges::min_element(gaps), 20);
    for (const auto& [card, board] : {std::pair(u"OnlinePlay"_s, online), std::pair(u"SinglePlay"_s, single)}) {
      // The picture grows with its card: its crown rises over the board's top edge, its foot stands near the board's.
      const QRectF arch = DrawnRect(Find(card + u"/Arch"_s));
      EXPECT_GT(board.top() - arch.top(), 8) << card.toStdString();
      EXPECT_THAT(board.bottom() - arch.bottom(), testing::AllOf(testing::Gt(15), testing::Lt(45)))
          << card.toStdString();
    }
  }
  Resize(Phone);
}

TEST_F(Lobby, ALockedRoomNamesItsLevelAndCannotBeEntered) {
  StartAtHome(*this);
  EXPECT_FALSE(IsShown(u"LeaderboardButton"_s));
  PressEnter(*this, 4);
  Advance(2s);
  EXPECT_EQ(TextOf(u"Room4/Lock"_s), u"Level 3");
  EXPECT_EQ(TextOf(u"Room4/TrophyReward"_s), u"+40");
  // Refused on the client: the press shows the lock and no matchmaking request reaches the server.
  EXPECT_EQ(Requests("matchmaking/request"), 0);

  // Level 1 spans 50 points and level 2 spans 100, so 150 is the first amount at level 3, which
  // opens the room and also brings the leaderboard button. The restart lets the client read it.
  Player().Xp = 150;
  RestartToMenu();
  DismissPrompts(*this);
  EXPECT_TRUE(IsShown(u"LeaderboardButton"_s));
  EnterRoom(*this, 4);
}

TEST_F(Lobby, ALongDescriptionScrollsByItselfUntilItIsTouched) {
  // Sixty repeats make the text taller than its view; a short one would have nothing to scroll.
  Server().Content().Room(FirstRoom).at("room_info") = QString(u"A long story. "_s).repeated(60).toStdString();
  StartAtHome(*this);
  Tap(u"OnlinePlay"_s);
  Tap(u"Room1/Info"_s);
  QQuickItem* text = WaitFor(u"Room1/InfoText"_s);
  const auto scrolled = [view = text->property("view").value<QObject*>()] {
    return view->property("contentY").toDouble();
  };
  // Nothing moves in the first 5.2 s; at 7.3 s the text has moved by 55 to 65.
  Advance(5200ms);
  EXPECT_EQ(scrolled(), 0);
  Advance(2100ms);
  EXPECT_NEAR(scrolled(), 60, 5);

  // After a touch the text must stay put. The first two seconds let the drag's own motion run out,
  // and the next two show that the automatic scrolling doesn't resume.
  Drag(PointOf(text), PointOf(text, {0.5, 0.3}), 1s);
  Advance(2s);
  const double rest = scrolled();
  Advance(2s);
  EXPECT_EQ(scrolled(), rest);

  // A mostly sideways drag on the text goes to the carousel: it turns to the next room, and the
  // first room no longer shows its description side.
  Drag(PointOf(text), PointOf(text, {0.1, 0.5}));
  Advance(1s);
  EXPECT_EQ(CurrentRoomIndex(), 1);
  EXPECT_FALSE(IsShown(u"Room1/Back"_s));
}

TEST_F(Lobby, ARoomsEntryAsksToPlayAndItsTileWaitsForCelebrations) {
  // Without bots no match is completed, so the matchmaking dialog stays open long enough to be
  // closed by hand.
  Server().Matchmaking().BotsJoin = false;
  StartAtHome(*this);
  auto& initData = Get<records::GameInitDataVM>();
  QQuickItem* page = Stage::Current().Layer(DrawOrder::Scene + 1);
  QQuickItem* tile = menu::GameRoomView::Create(initData.Rooms.front(), page);
  // One pending celebration is enough to make the tile ignore a tap; once the list is empty the
  // same tile opens matchmaking.
  initData.CelebrateDtos = {std::make_shared<records::CelebrateDto>()};
  initData.CelebrateDtos.front()->celebrateType = records::CelebrationType::Consumable;
  Tap(tile);
  EXPECT_FALSE(IsShown(u"MatchMaking"_s));
  initData.CelebrateDtos.clear();
  Tap(tile);
  Tap(u"MatchMaking/CloseMark"_s);
  Tap(u"CloseButton"_s);

  // Room numbers start at 1 and the list at 0, hence the subtraction. This entry goes straight to
  // the game scene, with no matchmaking in between.
  Tap(menu::GameModeSubCategoryItem::Create(initData.Rooms.at(SinglePlayerRoom - 1), page));
  WaitForScene(core::Scenes::Game);
}

TEST_F(Lobby, AButtonForAPageThatDoesNotExistChangesNothing) {
  const auto button = [](int behaviour, int page) {
    return boost::json::array{
        {{"title", "Go"}, {"behaviour", behaviour}, {"openTabBasePageData", {{"PageType", page}, {"TabIndex", 0}}}}};
  };
  AddPopup(11, "News", 0, button(5, 5));
  AddPopup(12, "No page", 0, button(4, 9));
  AddPopup(13, "No overlay", 0, button(5, 10));
  PostponeDailyReward(*this);
  StartToMenu();
  // The popups come up in the reverse of the order they were added. Both with a missing target
  // must close on their button and leave the landing as it was, and the next one must still
  // follow.
  for (const QString& message : {u"No overlay"_s, u"No page"_s}) {
    EXPECT_TRUE(ShowsBeneathOffers(message));
    Tap(u"ActionButton"_s);
    ExpectLanding();
  }
  Tap(u"ActionButton"_s);
  EXPECT_TRUE(IsShown(u"NewsOverlay"_s));
  EXPECT_FALSE(IsShown(u"Footer"_s));
}

TEST_F(Lobby, AnOverlayReturnsToTheOneItWasOpenedFrom) {
  AwardLevelPrize(2, 100);
  StartAtHome(*this);
  // The last argument names the overlay to return to, so closing the prizes opens the news
  // although it wasn't open before.
  Get<ui::IPagesManager>().ShowOverlayPage(ui::OverlayPageType::XP, 0, {}, ui::OverlayPageType::News);
  Tap(u"XpOverlay/CloseOverlay"_s);
  EXPECT_TRUE(IsShown(u"NewsOverlay"_s));
  EXPECT_TRUE(IsShown(u"Footer"_s));
  Tap(u"NewsOverlay/CloseOverlay"_s);
  ExpectLanding();
}

TEST_F(Lobby, PrizesWithoutALevelCloseTheirPageAndLeaveTheMenuWhole) {
  // A prize with a null level can't be presented: the page asked for is not left open, and the
  // landing stays usable.
  AwardLevelPrize(nullptr, 100);
  StartAtHome(*this);
  Get<ui::IPagesManager>().ShowOverlayPage(ui::OverlayPageType::XP);
  EXPECT_FALSE(IsShown(u"XpOverlay"_s));
  ExpectLanding();
}

TEST_F(Lobby, EachLevelPrizeIsCreditedOnce) {
  AwardLevelPrize(3, 150);
  AwardLevelPrize(2, 100);
  StartAtHome(*this);
  Tap(u"LevelPrize"_s);
  EXPECT_THAT(TextOf(u"XpOverlay/Prizes"_s).toStdString(), testing::HasSubstr("100"));

  // The first claim fails, so the balance must stay at 1000 and the prize must remain claimable.
  // The retry then gives 1000 + 100 = 1100, and the second prize 1100 + 150 = 1250.
  Server().Inject("user/userPrizeConsume", Fault::Body(""));
  Tap(u"XpOverlay/Claim"_s);
  EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
  EXPECT_EQ(Balance(session::CurrencyType::Coin), 1000);
  Tap(u"CloseButton"_s);

  Tap(u"XpOverlay/Claim"_s);
  EXPECT_EQ(Balance(session::CurrencyType::Coin), 1100);
  Tap(u"XpOverlay/Claim"_s);
  WaitFor(u"RateUs"_s);
  Advance(2s);
  // Compares the server's coins with the header's counter after the flight of coins, so a prize
  // credited twice on either side would show.
  EXPECT_EQ(Player().Coins, 1250);
  EXPECT_EQ(Counter(u"Header/Coins"_s), 1250);
  EXPECT_FALSE(IsShown(u"LevelPrize"_s));
}

TEST_F(Lobby, ALevelPrizeNamesItselfAndFliesItsTrophiesIn) {
  Player().AwardPrize(
      0, 2,
      boost::json::array{
          {{"Type", 0}, {"Data", "Page/Xp/Title"}}, {{"Type", 1}, {"Data", "100"}}, {{"Type", 6}, {"Data", "20"}}},
      Server().Now());
  // Read before the claim, since the server's player is changed by it. The wallet and the counter
  // on the bar must afterwards agree with the server.
  const int trophies = Player().Trophy;
  StartAtHome(*this);
  Tap(u"LevelPrize"_s);
  // The entry that carries a text key becomes the page's message, translated, and must not turn up
  // among the prizes as a raw key.
  EXPECT_EQ(TextOf(u"XpOverlay/Message"_s), Translate(u"Page/Xp/Title"_s));
  EXPECT_FALSE(TextOf(u"XpOverlay/Prizes"_s).contains(u"Page/Xp/Title"_s));

  Tap(u"XpOverlay/Claim"_s);
  WaitFor(u"RateUs"_s);
  Advance(3s);
  EXPECT_EQ(Player().Trophy, trophies + 20);
  EXPECT_EQ(Balance(session::CurrencyType::Trophy), Player().Trophy);
  EXPECT_EQ(Counter(u"XpBar/Trophies"_s), Player().Trophy);
  EXPECT_EQ(Counter(u"Header/Coins"_s), Player().Coins);
}

TEST_F(Lobby, TheLastLevelsWideRangeIsShownWithItsThousandsGrouped) {
  // The bar counts from the level's start: 509,500 - 500,000 puts that at 9,500, and the range of
  // 990,500 ends at 1,000,000.
  Player().Xp = 509500;
  StartAtHome(*this);
  EXPECT_THAT(TextOf(u"XpBar/Progress"_s).toStdString(), testing::HasSubstr("500,000 / 990,500"));
}

TEST_F(Lobby, NewsAndMessagesAreMarkedUntilTheyHaveBeenSeen) {
  Player().Inbox.push_back(
      boost::json::object{{"id", 1}, {"title", "Hello"}, {"message", "For you"}, {"buttons", boost::json::array()}});
  AddPopup(11, "Not for the list");
  StartAtHome(*this);
  EXPECT_TRUE(IsShown(u"HeaderSettingsButton/Badge"_s));
  OpenFromSettingsMenu(u"News"_s);
  EXPECT_EQ(FindAll(u"NewsEntry/Badge"_s).size(), 2U);
  EXPECT_TRUE(ShowsText(u"1404/01/01"_s));
  EXPECT_TRUE(IsShown(u"InboxTab/Badge"_s));

  Tap(u"InboxTab"_s);
  EXPECT_TRUE(ShowsText(u"For you"_s));
  // Marks go tab by tab: with the inbox open one is left in the overlay, and returning to the news
  // clears the last.
  EXPECT_EQ(FindAll(u"NewsOverlay/Badge"_s).size(), 1U);
  Tap(u"NewsTab"_s);
  EXPECT_FALSE(IsShown(u"NewsOverlay/Badge"_s));

  // What has been seen is remembered across a restart, so the settings button comes back without
  // its mark.
  RestartToMenu();
  EXPECT_FALSE(IsShown(u"HeaderSettingsButton/Badge"_s));
}

}  // namespace

}  // namespace zelmora::test
