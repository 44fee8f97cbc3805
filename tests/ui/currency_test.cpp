/*
 * Launches flights of currency icons and checks when they leave, what each adds to its counter and
 * what remains after a cancel. The fixture itself stands in for the menu header and the XP bar: it
 * binds itself to both services and hands out the three counters of a top bar declared in QML.
 * SplashManager runs the flights, the counters receive the amounts, and Advance moves the clock
 * between checks. The last test leaves the flights out and follows the falling text of a loss.
 */
#include "localization/numbers/number_texts.h"
#include "ui/currency/splash_manager.h"
#include "ui/ui_test.h"

namespace zelmora::ui {
namespace {

using testing::ElementsAre;

class CurrencyFlight : public UiTest, public IMainMenuHeader, public IXpBar {
 public:
  CurrencyFlight() {
    // The member initialisers have already made the counters when this body runs. The
    // SplashManager is made last, with both services bound.
    Services.Bind<IMainMenuHeader>(*this);
    Services.Bind<IXpBar>(*this);
    Flights = Declare<SplashManager>("SplashManager {}");
  }

  IStatViewManager* CoinStatViewManager() const override { return Coins; }
  IStatViewManager* ChipStatViewManager() const override { return Chips; }
  IStatViewManager* TrophyViewManager() const override { return Trophies; }
  QPointF GetSplashPosition(SplashTypes type) const override {
    // Everything other than coins is given the position of the chip counter, trophies included.
    return (type == SplashTypes::Coin ? Coins : Chips)->GetPosition();
  }
  void HideHeader(bool, bool) override {}
  void ShowHeader(bool, bool) override {}

  std::size_t InTheAir() { return FindAll(u"Splash"_s).size(); }

  IStatViewManager* Counter(const QString& name) const {
    auto* counter = TopBar->findChild<IStatViewManager*>(name);
    // A missing or misnamed counter stops the fixture while it is being built, with the name in
    // the message, rather than leaving a null pointer for a test to trip over.
    if (!counter) throw std::logic_error("The top bar has no counter " + name.toStdString());
    return counter;
  }

  /// The three counters across the top, as the menu's header lays its own out: a wide screen keeps the row to its
  /// middle 1240 units.
  QQuickItem* TopBar = Declare(R"(Item {
        // Made before it is put on the stage.
        x: parent ? (parent.width - width) / 2 : 0
        width: parent ? Math.min(parent.width, 1240) : 0
        height: 156
        CurrencyCounter { objectName: 'Coins'; x: 40; y: 40; pill.mirrored: false }
        CurrencyCounter {
            objectName: 'Chips'; anchors.horizontalCenter: parent.horizontalCenter; y: 40
            doesHaveCap: true; icon: 'common/chip'; pill.mirrored: false
        }
        CurrencyCounter {
            objectName: 'Trophies'; anchors { right: parent.right; rightMargin: 40 } y: 40
            icon: 'common/trophy'; pill.mirrored: false
        }
      })");
  // These look inside TopBar, so they must be declared after it: members are initialised in the
  // order of declaration.
  IStatViewManager* Coins = Counter(u"Coins"_s);
  IStatViewManager* Chips = Counter(u"Chips"_s);
  IStatViewManager* Trophies = Counter(u"Trophies"_s);
  SplashManager* Flights = nullptr;
};

TEST_F(CurrencyFlight, TenIconsLeaveFiftyMillisecondsApartAndTheLastCarriesTheRest) {
  Coins->UpdateValue(200);
  // The other counters hold amounts of their own, and read left to right in both languages, as in the header.
  Chips->UpdateValue(50, 500);
  Trophies->UpdateValue(12);
  std::vector<int> steps;
  int shown = 200;
  auto* amount = Coins->property("amountText").value<CustomText*>();
  // Each change of the text records how far the value moved since the last one: exchange stores
  // the new value and returns the old, so going from 200 to 300 adds a step of 100.
  QObject::connect(amount, &CustomText::textChanged,
                   [&] { steps.push_back(Coins->Value() - std::exchange(shown, Coins->Value())); });

  Flights->StartSplash(SplashTypes::Coin, 1005);
  // The first icon leaves at once and another every 50 ms. One is in the air at 49 ms, two at 99
  // ms and ten at 499 ms.
  for (std::size_t icons = 1; icons <= 10; ++icons) {
    Advance(49ms);
    EXPECT_EQ(InTheAir(), icons);
    Advance(1ms);
  }
  Advance(350ms);
  // At 850 ms all ten are still flying, and the counter must not have moved before the first
  // lands.
  EXPECT_EQ(Coins->Value(), 200);

  Advance(2s);
  // 1005 split over ten icons gives 100 each with 5 left over, which the last one brings along.
  EXPECT_THAT(steps, ElementsAre(100, 100, 100, 100, 100, 100, 100, 100, 100, 105));
  EXPECT_EQ(amount->Text(), u"1,205"_s);
  EXPECT_EQ(InTheAir(), 0);
  // In both languages and on every shape, once the coins have landed.
  for (const auto language : {LanguageCode::Fa, LanguageCode::En}) {
    GameLocalization::SetLanguage(language);
    ScreenshotEveryShape(u"ui_coin_flight"_s);
  }
}

TEST_F(CurrencyFlight, EachCurrencyFillsItsOwnCounterEvenWhileItsManagerIsHidden) {
  Chips->UpdateValue(100, 500);
  Flights->StartSplash(SplashTypes::Chip, 20, 500);
  Flights->StartSplash(SplashTypes::Trophy, 3);
  // Neither a flight of zero coins nor one of race hearts may change a counter here; the checks
  // below would show it.
  Flights->StartSplash(SplashTypes::Coin, 0);
  Flights->StartSplash(SplashTypes::RaceHearts, 5);
  // Hidden after the flights have started, which must still land and pay out.
  Flights->SetActive(false);
  Advance(2s);
  EXPECT_EQ(TextOf(u"Chips"_s), localization::OutOf(u"120"_s, u"500"_s));
  EXPECT_EQ(Trophies->Value(), 3);
  EXPECT_EQ(Coins->Value(), 0);
}

TEST_F(CurrencyFlight, RaceSuitsReportEachArrivalAndACancelledFlightLeavesNothingBehind) {
  int arrivals = 0;
  const CancellationSource cancel;
  Flights->StartSplash(SplashTypes::Coin, 10, NoCap, cancel.Token());
  // This flight has a token of its own, so cancelling the coins leaves it alone and all three
  // arrivals are reported.
  Flights->StartSplash(SplashTypes::RaceClubs, {0, 500}, 3, NoCap, {}, [&] { ++arrivals; });
  Advance(120ms);
  cancel.Cancel();
  Advance(2s);
  EXPECT_EQ(arrivals, 3);
  EXPECT_EQ(Coins->Value(), 0);
  EXPECT_EQ(InTheAir(), 0);
}

TEST_F(CurrencyFlight, ALossDropsOutOfTheCounterAndIsGoneWhenItArrives) {
  auto* loss = Coins->property("decreaseAmountText").value<DecreaseTextViewModel*>();
  ASSERT_NE(loss, nullptr);
  // Measured in the counter's own coordinates, so the result is the distance fallen from it,
  // wherever the counter stands on the screen.
  const auto drop = [&] { return Coins->mapFromItem(loss, QPointF()).y(); };
  const qreal rest = drop();
  Coins->Decrease(50);
  EXPECT_TRUE(ShowsText(u"-50"_s));
  Advance(600ms);
  // The whole fall is 70 units, so after 600 ms the text must be clearly on its way but not yet
  // there.
  EXPECT_THAT(drop() - rest, testing::AllOf(testing::Gt(10), testing::Lt(60)));

  // A second loss starts again from the counter.
  Coins->Decrease(20);
  EXPECT_TRUE(ShowsText(u"-20"_s));
  EXPECT_NEAR(drop(), rest, 2);
  Advance(5s);
  // It counts as arrived a tenth of a world unit short of its point.
  EXPECT_NEAR(drop() - rest, 70, 0.1 * WorldUnit);
  EXPECT_FALSE(ShowsText(u"-20"_s));
}

}  // namespace
}  // namespace zelmora::ui
