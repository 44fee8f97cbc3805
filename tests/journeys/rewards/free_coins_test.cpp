#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "journeys/rewards/rewards_journey.h"
#include "platform/particles/particles.h"
#include "platform/random/random.h"
#include "platform/tween/transform.h"
#include "shop/daily/daily_reward_winner_suit_sequencer.h"
#include "shop/wheel/wheel_of_fortune_object.h"
#include "ui/currency/stat_view_manager.h"

namespace zelmora::test {
namespace {

const std::string SpinCall = "Meta/ConsumeWof/v2";

class FreeCoinScreens : public BilingualRewardsJourney {};
ZELMORA_IN_BOTH_LANGUAGES(FreeCoinScreens);
class FreeCoins : public RewardsJourney {};

struct InkedLine {
  int Left = 0;
  int Right = 0;
};

// The lines of ink inside an area of a picture, top to bottom, told from the area's own shade at its start edge. A gap
// of a few rows, as under a letter's dots, stays inside its line.
std::vector<InkedLine> InkedLines(const QImage& picture, QRect area) {
  constexpr int Contrast = 150;
  constexpr int LeastGap = 5;
  std::vector<InkedLine> lines;
  int lastInked = -LeastGap;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QColor ground = picture.pixelColor(area.left(), y);
    std::optional<InkedLine> row;
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor shade = picture.pixelColor(x, y);
      if (std::abs(shade.red() - ground.red()) + std::abs(shade.green() - ground.green()) +
              std::abs(shade.blue() - ground.blue()) <
          Contrast) {
        continue;
      }
      if (!row) row = InkedLine{x, x};
      row->Right = x;
    }
    if (!row) continue;
    if (y - lastInked > LeastGap) {
      lines.push_back(*row);
    } else {
      lines.back() = {std::min(lines.back().Left, row->Left), std::max(lines.back().Right, row->Right)};
    }
    lastInked = y;
  }
  return lines;
}

TEST(DailySequence, EndsWithTheWinnersThirdCardAndHasNoOtherThird) {
  using enum records::DailySuit;
  Random random(1);
  std::set<std::size_t> lengths;
  for (int game = 0; game < 400; ++game) {
    const auto winner = static_cast<records::DailySuit>(1 + game % 4);
    const auto sequence = shop::DailyRewardWinnerSuitSequencer::GetRandomCardSequenceToWinSuit(winner, random);
    lengths.insert(sequence.size());
    ASSERT_EQ(sequence.back(), winner);
    for (const auto suit : {Hearts, Diamonds, Clubs, Spades}) {
      const auto count = std::ranges::count(sequence, suit);
      ASSERT_TRUE(suit == winner ? count == 3 : count <= 2);
    }
  }
  EXPECT_THAT(lengths, testing::ElementsAre(3, 4, 5, 6, 7, 8, 9));
}

TEST_P(FreeCoinScreens, TheReminderLeadsToTheDailyCardsWhichPayTheirSuit) {
  Rewards().DailySuit = 2;
  StartToMenu();
  WaitFor(u"DailyReminder"_s);
  Advance(500ms);
  ScreenshotEveryShape(u"daily_reminder"_s);
  Tap(u"LetsGo"_s);
  DismissPrompts(*this);
  Tap(u"DailyOverlay/Info"_s);
  Advance(300ms);
  EXPECT_TRUE(ShowsText(Translate(u"Page/DailyReward/Info"_s, {200, 150, 100, 50})));
  ScreenshotEveryShape(u"daily_info"_s);
  // The four prizes stand as one block: the signs in one column, and the figures in another, so that the three of
  // three digits end, with their word for coins, about where one another end (Persian digits differ a little in width).
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const std::string shape = QStringView(suffix).toString().toStdString();
    QQuickItem* message = Find(u"MessageArea/Message"_s);
    const QRectF box(PointOf(message, {0, 0}), PointOf(message, {1, 1}));
    const std::vector<InkedLine> lines = InkedLines(Grab(), box.toAlignedRect().adjusted(2, 0, -2, 0));
    ASSERT_GE(lines.size(), 5U) << shape;
    const std::span prizes = std::span(lines).last(4);
    const bool rtl = localization::GameLocalization::CurrentLanguage() == localization::LanguageCode::Fa;
    const auto signEdge = [&](const InkedLine& line) { return rtl ? line.Right : line.Left; };
    const auto figureEnd = [&](const InkedLine& line) { return rtl ? line.Left : line.Right; };
    for (const InkedLine& line : prizes.subspan(1)) EXPECT_NEAR(signEdge(line), signEdge(prizes[0]), 3) << shape;
    EXPECT_NEAR(figureEnd(prizes[1]), figureEnd(prizes[0]), 5) << shape;
    EXPECT_NEAR(figureEnd(prizes[2]), figureEnd(prizes[0]), 5) << shape;
  }
  Resize(Shapes.front().first);
  DismissPrompts(*this);

  TurnACard();
  TurnACard();
  ScreenshotEveryShape(u"daily_cards"_s);
  // On every shape the nine cards stand as evenly apart between their rows as between their columns.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const std::string shape = QStringView(suffix).toString().toStdString();
    std::vector<QRectF> cells;
    for (QQuickItem* card : FindAll(u"DailyOverlay/Card"_s))
      cells.emplace_back(PointOf(card, {0, 0}), PointOf(card, {1, 1}));
    ASSERT_EQ(cells.size(), 9U) << shape;
    std::ranges::sort(cells, {}, [](const QRectF& cell) { return std::pair(qRound(cell.top()), qRound(cell.left())); });
    const double columnGap = cells[1].left() - cells[0].right();
    const double rowGap = cells[3].top() - cells[0].bottom();
    EXPECT_GT(columnGap, 5) << shape;
    EXPECT_NEAR(rowGap, columnGap, 2) << shape;
  }
  Resize(Shapes.front().first);
  Tap(u"CloseOverlay"_s);
  // The offer that waited beneath the reminder comes back in the lobby.
  Advance(300ms);
  DismissPrompts(*this);
  Advance(500ms);
  ScreenshotEveryShape(u"home_rewards_ready"_s);
  Tap(u"DailyRewardButton"_s);
  EXPECT_EQ(FaceUpCards(), 2U);

  PlayDailyCards();
  const auto isWinner = [](QQuickItem* face) { return face->property("rewardText") == u"+150"_s; };
  EXPECT_EQ(std::ranges::count_if(FindAll(u"Card/Front"_s), isWinner), 3);
  Advance(1500ms);
  // The winners rest fanned out around the collect point, every one of the three in sight.
  std::vector<double> winners;
  for (QQuickItem* face : FindAll(u"Card/Front"_s)) {
    if (isWinner(face)) winners.push_back(PointOf(face).x());
  }
  std::ranges::sort(winners);
  ASSERT_EQ(winners.size(), 3U);
  EXPECT_GT(winners[1] - winners[0], 30);
  EXPECT_GT(winners[2] - winners[1], 30);
  // The rules give way to what was won, and under the fan no cut-off figure of another suit's coins is left.
  EXPECT_FALSE(ShowsText(Translate(u"Page/DailyReward/Hint"_s)));
  EXPECT_EQ(TextOf(u"DailyOverlay/Won"_s), Translate(u"Page/DailyReward/Won"_s, {150}));
  // Like every other text, it follows a change of language while the page is open.
  using localization::GameLocalization;
  using localization::LanguageCode;
  const LanguageCode spoken = GameLocalization::CurrentLanguage();
  GameLocalization::SetLanguage(spoken == LanguageCode::Fa ? LanguageCode::En : LanguageCode::Fa, false);
  Advance(100ms);
  EXPECT_EQ(TextOf(u"DailyOverlay/Won"_s), Translate(u"Page/DailyReward/Won"_s, {150}));
  GameLocalization::SetLanguage(spoken, false);
  Advance(100ms);
  // Nor under the front winner: the one winner whose coins show is the one drawn over the other two.
  std::vector<QQuickItem*> shownFigures;
  for (QQuickItem* face : FindAll(u"Card/Front"_s)) {
    if (face->childItems().last()->isVisible()) shownFigures.push_back(face);
  }
  ASSERT_EQ(shownFigures.size(), 1U);
  EXPECT_TRUE(isWinner(shownFigures.front()));
  std::vector<QQuickItem*> winnerFaces = FindAll(u"Card/Front"_s);
  std::erase_if(winnerFaces, [&](QQuickItem* face) { return !isWinner(face); });
  EXPECT_EQ(shownFigures.front(),
            *std::ranges::max_element(winnerFaces, {}, [](QQuickItem* face) { return face->parentItem()->z(); }));
  // Taken once the coins have reached the header.
  ASSERT_TRUE(AdvanceUntil(
      [this] {
        return qobject_cast<ui::StatViewManagerManager*>(Find(u"Header/Coins"_s))->Value() == StartingCoins + 150;
      },
      3s));
  EXPECT_TRUE(IsShown(u"DailyOverlay/Won"_s));
  ScreenshotEveryShape(u"daily_won"_s);
  WaitUntilGone(u"DailyOverlay"_s);
  ExpectCoins(StartingCoins + 150);
  EXPECT_TRUE(IsShown(u"HomePage"_s));
  EXPECT_FALSE(IsShown(u"DailyRewardButton"_s));
}

TEST_F(FreeCoins, ADailyRewardThatIsNotConfirmedPaysNothingAndDealsAgain) {
  Rewards().DailySuit = 4;
  StartAtHome(*this);
  Tap(u"DailyRewardButton"_s);
  Server().Inject(DailyCall, Fault::Status(500));
  Server().Inject(DailyCall, Fault::Silence());

  PlayDailyCards();
  ExpectCoins(StartingCoins);
  EXPECT_EQ(FindAll(u"Card/Back"_s).size(), 9U);

  PlayDailyCards();
  Tap(u"TouchBlockCancel"_s);
  ExpectCoins(StartingCoins);
  EXPECT_EQ(FindAll(u"Card/Back"_s).size(), 9U);

  PlayDailyCards();
  WaitUntilGone(u"DailyOverlay"_s);
  ExpectCoins(StartingCoins + 50);
}

TEST_P(FreeCoinScreens, TheWheelStopsOnTheSliceOfTheOldRecord) {
  Rewards().WheelSlice = 2;
  StartUndisturbed();
  Server().Inject(SpinCall, Fault::Edit([](standin::JsonValue& answer) { answer.at("NextWOF").at("Prize") = 5; }));
  Tap(u"WheelButton"_s);
  Advance(300ms);
  const auto expectUpright = [this] {
    for (QQuickItem* label : FindAll(u"WheelOverlay/Prize"_s)) {
      const double tilt = std::fmod(Transform(label).WorldRotation() + 3600, 360);
      EXPECT_TRUE(tilt < 90 || tilt > 270) << label->property("text").toString().toStdString() << " is turned " << tilt;
    }
  };
  expectUpright();
  ScreenshotEveryShape(u"wheel"_s);
  Tap(u"Spin"_s);
  Advance(4s);
  // The wheel comes to rest before the confetti and the coins fly.
  const auto turn = [this] { return Transform(Find(u"WheelOverlay/Slices"_s)).LocalRotation(); };
  for (double last = -1; std::abs(turn() - last) > 0.01;) {
    last = turn();
    Advance(16ms);
  }
  expectUpright();
  EXPECT_TRUE(std::ranges::none_of(Find(u"WheelOverlay"_s)->findChildren<platform::Particles*>(),
                                   [](const auto* confetti) { return confetti->Count() > 0; }));
  // Once it has stopped, the coins won stand where the button was.
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown(u"WheelOverlay/Won"_s); }, 5s));
  EXPECT_FALSE(IsShown(u"Spin"_s));
  EXPECT_EQ(TextOf(u"WheelOverlay/Won"_s), u"+50"_s);
  ScreenshotEveryShape(u"wheel_stopped"_s);
  Advance(300ms);

  const double angle = std::fmod(Transform(Find(u"WheelOverlay/Slices"_s)).LocalRotation() + 3600, 360);
  // Slice 2 of eight spans 90 to 135 degrees; the stop keeps clear of both its seams.
  EXPECT_THAT(angle, testing::AllOf(testing::Ge(102), testing::Le(123)));
  const QPointF pointer = PointOf(Find(u"WheelOverlay/Pointer"_s));
  const auto* nearest = std::ranges::min(FindAll(u"WheelOverlay/Prize"_s), {},
                                         [&](QQuickItem* label) { return QLineF(pointer, PointOf(label)).length(); });
  EXPECT_EQ(nearest->property("text").toString(), u"50"_s);

  WaitUntilGone(u"WheelOverlay"_s);
  ExpectCoins(StartingCoins + 50);
  EXPECT_TRUE(TextOf(u"WheelButton/Countdown"_s).startsWith(u"07:59:"_s));
  ScreenshotEveryShape(u"home_rewards_waiting"_s);
  Tap(u"WheelButton"_s);
  EXPECT_FALSE(IsShown(u"WheelOverlay"_s));
}

TEST_F(FreeCoins, EveryStopIsWellInsideTheSliceItPaysAndThatSliceIsUnderThePointer) {
  struct Spin {
    int slices;
    int paid;
    std::uint32_t seed;
  };
  // Seeds 5 and 11 draw offsets near either end of the allowed range; 36 slices are narrower than both margins.
  const std::vector<Spin> spins{{8, 0, 1},  {8, 2, 5},  {8, 7, 11},  {5, 4, 2},   {6, 1, 3},
                                {10, 9, 4}, {12, 6, 5}, {12, 0, 11}, {36, 17, 7}, {36, 35, 11}};
  StartUndisturbed();
  Tap(u"WheelButton"_s);
  Advance(300ms);
  auto* wheel = Find<shop::WheelOfFortuneObject>();
  ASSERT_NE(wheel, nullptr);
  const double margin = wheel->MinimumAngleFromEdges();
  ASSERT_GE(margin, 12);
  for (const auto& [slices, paid, seed] : spins) {
    SCOPED_TRACE(testing::Message() << slices << " slices, slice " << paid << ", seed " << seed);
    QList<int> prizes;
    for (int slice = 0; slice < slices; ++slice) prizes.append(10 * (slice + 1));
    wheel->SetPrizes(prizes);
    Random::Shared().Seed(seed);
    ASSERT_TRUE(wheel->Rotate(paid, {}));
    Advance(7s);

    const double width = 360. / slices;
    const double angle = std::fmod(Transform(Find(u"WheelOverlay/Slices"_s)).LocalRotation() + 3600, 360);
    const double inside = angle - paid * width;
    EXPECT_GE(inside, std::min(margin, width / 2) - 1e-9);
    EXPECT_LE(inside, width - std::min(margin, width / 2) + 1e-9);
    const QPointF pointer = PointOf(Find(u"WheelOverlay/Pointer"_s));
    const auto* nearest = std::ranges::min(FindAll(u"WheelOverlay/Prize"_s), {},
                                           [&](QQuickItem* label) { return QLineF(pointer, PointOf(label)).length(); });
    EXPECT_EQ(nearest->property("text").toString(), QString::number(prizes[paid]));
  }
}

TEST_P(FreeCoinScreens, TheLineTheWheelAndItsButtonStandAsOneBlockInTheMiddleWithOrWithoutTheFooter) {
  StartUndisturbed();
  for (const bool overFooter : {true, false}) {
    Get<ui::IPagesManager>().ShowOverlayPage(ui::OverlayPageType::WheelOfFortune, 0, {}, std::nullopt, !overFooter);
    Advance(500ms);
    // Under the title, between the line and the wheel, between the wheel and the button, and under the button, in
    // canvas units.
    const auto gapsOn = [&](QSize size) {
      Resize(size);
      Advance(300ms);
      // In canvas units, which are as wide on every shape.
      const double unit = 1080. / size.width();
      const QRectF close = DrawnRect(Find(u"CloseOverlay"_s));
      const QRectF hint = DrawnRect(Find(u"WheelOverlay/Hint"_s));
      QQuickItem* face = Find(u"WheelOverlay/Slices"_s);
      const QPointF middle = face->mapToScene({face->width() / 2, face->height() / 2});
      const double radius = QLineF(middle, face->mapToScene({face->width() / 2, 0})).length();
      const QRectF spin = DrawnRect(Find(u"Spin"_s));
      const double floor = overFooter ? DrawnRect(Find(u"Footer/HomeTab"_s)).top() : size.height();
      return std::array{(hint.top() - close.bottom()) * unit,
                        (DrawnRect(Find(u"WheelOverlay/Pointer"_s)).top() - hint.bottom()) * unit,
                        (spin.top() - middle.y() - radius) * unit, (floor - spin.bottom()) * unit};
    };
    for (const auto& [size, ending] : Shapes) {
      SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << (overFooter ? " over" : " without")
                                      << " the footer");
      const auto gaps = gapsOn(size);
      EXPECT_THAT(gaps, testing::Each(testing::Ge(0)));
      EXPECT_GT(gaps[1], 0) << "the wheel touches the line";
      EXPECT_GT(gaps[2], 0) << "the button touches the wheel";
    }
    // A tall phone keeps the block of a phone without the footer whole: the button stays under the stand, and
    // every 100 pixels of height more go half above the block and half under it.
    const auto phone = gapsOn(Phone);
    const auto taller = gapsOn(TallPhone);
    const auto tall = gapsOn({TallPhone.width(), TallPhone.height() - 100});
    const double half = 100 * 1080. / TallPhone.width() / 2;
    for (const int inside : {1, 2}) {
      if (!overFooter) EXPECT_NEAR(taller[inside], phone[inside], 2) << "gap " << inside;
      EXPECT_NEAR(taller[inside], tall[inside], 2) << "gap " << inside;
    }
    for (const int outside : {0, 3}) EXPECT_NEAR(taller[outside] - tall[outside], half, 3) << "gap " << outside;
    Resize(Phone);
    Advance(300ms);
    if (overFooter) ScreenshotEveryShape(u"wheel_over_footer"_s);
    Tap(u"CloseOverlay"_s);
    Advance(500ms);
  }
}

TEST_F(FreeCoins, AFailedSpinSaysSoAndCanBeTriedAgainOnAnyWheel) {
  Server().Content()["Wheel"].at("Items").as_array().resize(5);
  Rewards().WheelSlice = 4;
  StartUndisturbed();
  Server().Inject(SpinCall, Fault::Status(500));
  Tap(u"WheelButton"_s);
  Tap(u"Spin"_s);
  ExpectCoins(StartingCoins);
  EXPECT_TRUE(ShowsText(Translate(u"Alert/FailedOperation"_s)));
  DismissPrompts(*this);
  Tap(u"Spin"_s);
  EXPECT_EQ(Requests(SpinCall), 1);

  Tap(u"CloseOverlay"_s);
  Tap(u"WheelButton"_s);
  EXPECT_EQ(FindAll(u"WheelOverlay/Slice"_s).size(), 5U);
  Tap(u"Spin"_s);
  WaitUntilGone(u"WheelOverlay"_s);
  ExpectCoins(StartingCoins + 75);
}

TEST_P(FreeCoinScreens, TheShopsTimedOffersCountDownAgainAfterTheirClaim) {
  StartAtHome(*this);
  const auto openOffer = [this](const QString& name) {
    Tap(u"ShopTab"_s);
    ScrollTo(u"FreeCoins/"_s + name);
    Tap(u"FreeCoins/"_s + name);
  };
  openOffer(u"Wheel"_s);
  Tap(u"Spin"_s);
  WaitUntilGone(u"WheelOverlay"_s);
  openOffer(u"DailyReward"_s);
  PlayDailyCards();
  WaitUntilGone(u"DailyOverlay"_s);

  openOffer(u"DailyReward"_s);
  EXPECT_FALSE(IsShown(u"DailyOverlay"_s));
  EXPECT_TRUE(TextOf(u"FreeCoins/DailyReward/Countdown"_s).startsWith(u"23:59:"_s));
  EXPECT_TRUE(TextOf(u"FreeCoins/Wheel/Countdown"_s).startsWith(u"07:59:"_s));
  ScreenshotEveryShape(u"shop_free_coins"_s);
}

TEST_P(FreeCoinScreens, TheSocialLinkPaysOnceAndAWaitingOfferBecomesReady) {
  Rewards().NextSpin = Server().Now() + 20s;
  StartUndisturbed();
  Tap(u"FreeCoinsButton"_s);
  Advance(300ms);
  EXPECT_FALSE(TextOf(u"FreeCoins/Wheel/Countdown"_s).isEmpty());
  // The daily offer's face-down cards carry the question mark of the player's language.
  const bool persian = localization::GameLocalization::CurrentIsoCode() == u"fa"_s;
  EXPECT_EQ(Find(u"FreeCoins/DailyReward"_s)->property("icon"),
            persian ? u"rewards/offer_daily_fa"_s : u"rewards/offer_daily"_s);
  // Every offer fits the phone, so there is nothing to scroll.
  EXPECT_FALSE(IsShown(u"FreeCoinOverlay/ScrollMark"_s));
  ScreenshotEveryShape(u"free_coins"_s);
  // A tall screen gives its height to the chest once the cards' pictures span them, and leaves no band under them.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const std::string shape = QStringView(suffix).toString().toStdString();
    const QRectF follow = DrawnRect(Find(u"FreeCoins/Follow"_s));
    EXPECT_LT(size.height() - follow.bottom(), 45) << shape;
    for (QQuickItem* art : FindAll(u"FreeCoins/Art"_s)) {
      const QRectF card = DrawnRect(art->parentItem());
      EXPECT_GT(DrawnRect(art).height(), 0.36 * card.height()) << shape;
    }
  }
  Resize(Shapes.front().first);
  Tap(u"FreeCoins/Follow"_s);
  ExpectCoins(StartingCoins + 100);
  EXPECT_FALSE(IsShown(u"FreeCoins/Follow"_s));
  EXPECT_THAT(Device().Log().Calls(DeviceService::Urls), testing::SizeIs(1));

  ASSERT_TRUE(AdvanceUntil([this] { return TextOf(u"FreeCoins/Wheel/Countdown"_s).isEmpty(); }, 25s));
  Tap(u"FreeCoins/Wheel"_s);
  EXPECT_TRUE(IsShown(u"WheelOverlay"_s));
}

TEST_F(FreeCoins, TheCodeOffersOpenTheirDialogsAndAUsedReferralLeavesBothLists) {
  const auto& inviter = Server().Accounts().AddPerson("Sara");
  StartInShop();
  WaitFor(u"FreeCoins/Referral"_s);
  Tap(u"HomeTab"_s);
  Tap(u"FreeCoinsButton"_s);
  for (const auto& offer : {u"Invite"_s, u"GiftCode"_s, u"Referral"_s}) {
    DismissPrompts(*this);
    Tap(u"FreeCoins/"_s + offer);
    WaitFor(offer + u"Dialog"_s);
  }
  Tap(u"ReferralDialog/Code"_s);
  Type(QString::fromStdString(inviter.Id));
  Tap(u"ReferralDialog/Redeem"_s);
  Acknowledge(u"Dialog/Reward/Message"_s, {150});
  ExpectCoins(StartingCoins + 150);

  Get<ui::IPagesManager>().ShowPage(ui::PageType::Shop);
  WaitFor(u"CoinsTab/FreeCoins/GiftCode"_s);
  EXPECT_FALSE(IsShown(u"FreeCoins/Referral"_s));
}

TEST_F(FreeCoins, APlayerWithoutWheelOrDailyRewardIsOfferedNeither) {
  Server().Inject("General/InitData", Fault::Edit([](standin::JsonValue& answer) {
                    answer.at("User").at("wof") = nullptr;
                    answer.at("UserDailyReward") = nullptr;
                    answer.at("FreeCoins").at(2).at("type") = 17;
                  }));
  StartAtHome(*this);
  for (const auto overlay : {ui::OverlayPageType::WheelOfFortune, ui::OverlayPageType::DailyReward}) {
    Get<ui::IPagesManager>().ShowOverlayPage(overlay);
    Advance(500ms);
    EXPECT_TRUE(IsShown(u"HomePage"_s));
  }
  EXPECT_FALSE(IsShown(u"WheelButton"_s) || IsShown(u"DailyRewardButton"_s));
  Tap(u"FreeCoinsButton"_s);
  EXPECT_TRUE(IsShown(u"FreeCoins/GiftCode"_s));
  EXPECT_FALSE(IsShown(u"FreeCoins/Wheel"_s) || IsShown(u"FreeCoins/DailyReward"_s) || IsShown(u"FreeCoins/Invite"_s));
}

}  // namespace
}  // namespace zelmora::test
