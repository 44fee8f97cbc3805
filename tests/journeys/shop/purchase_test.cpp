#include "journeys/shop/shop_journey.h"
#include "shop/store/shop_item.h"
#include "support/journey/frames.h"
#include "support/log_lines.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Both are translation keys, which WaitForMessage translates before it compares them with the box.
const QString Finished = u"Alert/PurchaseFinished"_s;
const QString Failed = u"Alert/PurchaseFailed"_s;

class Purchase : public ShopJourney {
 public:
  /// Package 201 is 500 coins.
  void Pay() {
    // Returns with the payment still under way, so the caller has to wait for its outcome.
    Tap(u"Package201/Price"_s);
    Tap(u"PurchaseSheet/Pay"_s);
  }
  QStringList StoreCalls() { return Device().Log().Calls(DeviceService::Billing); }
  // No time passes between the two calls; the recovery they set off runs as the test advances its
  // clock afterwards.
  void Refocus() {
    SetFocused(false);
    SetFocused(true);
  }
  // A failed ASSERT returns from this helper only, so the calling test carries on with its next
  // line.
  void WaitUntil(const std::function<bool()>& condition) { ASSERT_TRUE(AdvanceUntil(condition, 30s)); }
};

TEST_F(Purchase, ADoubleTapBuysOnceAndEndsOnTheServersBalance) {
  // Has to exist before the purchase starts, because the checks at the end search the lines
  // gathered since.
  const LogLines trace(u"kesharo.purchases=true"_s, LogLines::PassOn::Problems);
  StartInShop();
  Advance(1s);
  // Changes the account behind the game's back. The end is 1000 + 7 + 500 = 1507, while a game
  // that only added the package to its own count would say 1500.
  Player().Coins += 7;
  // Drops the calls made during the start, so that the exact list checked below begins with the
  // recovery's query.
  Device().Log().Clear();

  // The recovery holds the lock, so the blocker is not up yet when the second tap comes.
  Refocus();
  Advance(2050ms);
  Tap(Find(u"Package201/Price"_s));
  // Goes to another package than the first tap, so package 201 in the request shows that the first
  // tap won.
  Tap(Find(u"Package203"_s));
  WaitFor(u"PurchaseSheet"_s);
  // A success for a product that is not being bought arrives while the sheet is open. It must
  // cause neither a request nor a consume, which the exact call list and the request's package id
  // confirm.
  Device().Billing().PurchaseSucceeded.Dispatch({.ProductId = u"another_product"_s});
  Tap(u"PurchaseSheet/Pay"_s);
  WaitUntil([&] { return Server().Log().Count("BuyStorePackage") == 1; });
  // Copied in the gap between the server's request and the store's consume; later the list is
  // empty, and the receipt checks still need the token.
  const StorePurchase sold = Device().Billing().Unconsumed().at(0);
  WaitForMessage(Finished);
  // The wallet keeps the old balance while the message is open; the new one shows only after the
  // box has gone.
  EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), StartingCoins);
  Tap(u"CloseButton"_s);

  ExpectCoins(1507);
  EXPECT_THAT(StoreCalls(), ElementsAre(u"query"_s, u"purchase coins_500"_s, u"consume coins_500"_s));
  EXPECT_THAT(Device().Billing().Unconsumed(), IsEmpty());
  const auto request = Server().Log().Last("BuyStorePackage").Body;
  EXPECT_EQ(request.at("PackageId"), 201);
  EXPECT_EQ(request.at("IAPGatewayType"), 1);
  EXPECT_EQ(request.at_pointer("/Receipt/token").as_string(), sold.PurchaseToken.toStdString());
  EXPECT_EQ(request.at_pointer("/Receipt/appPackage").as_string(), Settings.packageName.toStdString());
  EXPECT_EQ(request.at_pointer("/Receipt/metaData/DeveloperPayload").as_string(), "UserId: " + Player().Id);

  EXPECT_THAT(LogLines::Lines.filter(u"Duplicate click ignored"_s), SizeIs(1));
  const auto loginToken = standin::AccountBook::TokenOf(standin::TokenKind::GameCenter, Player());
  // The purchase token, the order id and the login token must not turn up in any gathered log
  // line.
  for (const QString& secret : {sold.PurchaseToken, sold.OrderId, QString::fromStdString(loginToken)}) {
    EXPECT_THAT(LogLines::Lines.filter(secret), IsEmpty());
  }
}

// The answer's box takes the wait's veil over as dark as it was: no frame lets the shop show through between the two.
TEST_F(Purchase, TheScreenStaysEvenlyDimFromTheWaitToTheAnswer) {
  StartInShop();
  Advance(1s);
  Pay();
  std::optional<double> waiting;
  int answered = 0;
  const auto look = [&](const QImage& frame, int number) {
    const double footer = FooterLightness(frame);
    const QQuickItem* card = Find(u"TouchBlockCard"_s);
    // The first frame with a fully opaque waiting card sets the yardstick, once; frames before it
    // are not judged.
    if (!waiting && card && DrawnOpacity(card) == 1) waiting = footer;
    if (!waiting) return;
    // Only a lighter footer fails: against a yardstick of 20, 21 still passes and 21.5 does not.
    EXPECT_LE(footer, *waiting + 1) << "Frame " << number << " lets the shop show through.";
    const auto* box = Find<ui::MessageBoxDialog>();
    answered += box && box->IsShowing() ? 1 : 0;
  };
  // Stops at the eleventh frame with the box up, so the change from wait to answer and the frames
  // just after it are all judged.
  ASSERT_TRUE(WatchFrames(*this, [&] { return answered > 10; }, look));
  WaitForMessage(Finished);
}

TEST_F(Purchase, ACancelledSheetCostsNothing) {
  StartInShop();
  Tap(u"Package201/Price"_s);
  Tap(u"PurchaseSheet/Cancel"_s);
  Acknowledge(Failed);
  // The tile itself opens the sheet just as its price button does, and leaving by Back must end in
  // the same message as Cancel.
  Tap(u"Package201"_s);
  WaitFor(u"PurchaseSheet"_s);
  PressBack();
  Acknowledge(Failed);

  EXPECT_TRUE(IsShown(u"ShopPage"_s));
  EXPECT_EQ(Server().Log().Count("BuyStorePackage"), 0);
  ExpectCoins(StartingCoins);
}

TEST_F(Purchase, WithoutAStoreItSaysSoUntilThePlayerComesBackWithOne) {
  Start();
  // Set between the start and the menu, so the store is already failing when the shop is first
  // opened; StartInShop would leave no room for this.
  Device().Log().SetFailing(DeviceService::Billing);
  WaitForScene(core::Scenes::MainMenu);
  DismissPrompts(*this);
  Tap(u"Footer/ShopTab"_s);
  Tap(u"Package201/Price"_s);
  Tap(u"MarketNotConnected/CloseButton"_s);

  Stage::Current().SetPaused(true);
  // The store recovers while the game is paused, so it is the resume that has to bring the
  // connection back.
  Device().Log().SetFailing(DeviceService::Billing, false);
  Stage::Current().SetPaused(false);
  Advance(1s);
  Pay();
  Acknowledge(Finished);
  ExpectCoins(1500);
}

TEST_F(Purchase, TheBalanceArrivesHoweverTheBoxGoes) {
  StartInShop();
  Pay();
  WaitForMessage(Finished);
  // Another message displaces the finished one before it is answered. The second half removes the
  // box with no tap at all, and the coins must arrive both times: 1500, then 2000.
  Get<ui::IDialogManager>().ShowDialog(ui::MessageBoxRequest(Translate(u"Alert/PleaseWait"_s)));
  Acknowledge(u"Alert/PleaseWait"_s);
  ExpectCoins(1500);

  Pay();
  WaitForMessage(Finished);
  Get<ui::IDialogManager>().ClearDialogs();
  ExpectCoins(2000);
}

TEST_F(Purchase, RecoveryPassesOverWhatItCannotComplete) {
  StartInShop();
  Advance(1s);
  for (const auto* product : {u"discontinued", u"coins_3000", u"coins_500", u"coins_16000"}) {
    ASSERT_TRUE(Device().Billing().Pay(QString::fromUtf16(product)));
  }
  // Spoils one answer only. The discontinued product is never sent, so the refusal falls on
  // coins_3000, the first that is.
  Server().Inject("BuyStorePackage", Fault::Body(R"({"IsSuccess": false, "IsVerify": true})"));
  Refocus();
  // A second focus during the recovery must not start another one, or the count of three requests
  // below would grow.
  Refocus();
  Acknowledge(Finished);
  ExpectCoins(StartingCoins + 500 + 16000);
  EXPECT_EQ(Server().Log().Count("BuyStorePackage"), 3);
  // The discontinued product and the refused coins_3000 remain, while the other two bring the
  // balance to 1000 + 500 + 16000 = 17500.
  EXPECT_THAT(Device().Billing().Unconsumed(), SizeIs(2));

  Refocus();
  Acknowledge(Finished);
  ExpectCoins(StartingCoins + 500 + 16000 + 3000);
  EXPECT_EQ(Device().Billing().Unconsumed().at(0).ProductId, u"discontinued"_s);
}

TEST_F(Purchase, ASlowRecoveryCanBePutAsideAndStillPays) {
  StartInShop();
  Advance(1s);
  for (const auto* product : {u"coins_500", u"coins_3000"}) {
    ASSERT_TRUE(Device().Billing().Pay(QString::fromUtf16(product)));
    // Injected once per purchase, so both answers are slow. Together they take 16 s, within the 30
    // s that WaitForMessage allows.
    Server().Inject("BuyStorePackage", Fault::Delay(8s));
  }
  Refocus();
  WaitFor(u"TouchBlockCancel"_s);
  // Purchases are recovered one at a time: the second is not sent while the first awaits its
  // answer.
  EXPECT_EQ(Server().Log().Count("BuyStorePackage"), 1);
  // Takes away the blocker but not the recovery, which goes on behind the home page and reports
  // both purchases in one message.
  Tap(u"TouchBlockCancel"_s);
  EXPECT_FALSE(IsShown(u"TouchBlock"_s));
  Tap(u"Footer/HomeTab"_s);
  WaitFor(u"HomePage"_s);

  Acknowledge(Finished);
  ExpectCoins(StartingCoins + 500 + 3000);
  EXPECT_THAT(Device().Billing().Unconsumed(), IsEmpty());
}

TEST_F(Purchase, ABrokenOffPurchaseIsCreditedOnceAtTheNextFocus) {
  // A map runs these in the order of their names, not as written; each round leaves nothing
  // unconsumed, so the order does not matter.
  const std::map<std::string, std::function<void()>> mishaps{
      {"the line is cut", [this] { Server().Inject("BuyStorePackage", Fault::Cut()); }},
      {"the server is silent", [this] { Server().Inject("BuyStorePackage", Fault::Silence()); }},
      {"the answer is lost", [this] { Server().Inject("BuyStorePackage", Fault::LostAnswer()); }},
      {"the consume fails", [this] { Device().Billing().SetConsumeFailing(true); }},
  };
  StartInShop();
  int coins = StartingCoins;
  for (const auto& [name, arrange] : mishaps) {
    SCOPED_TRACE(name);
    arrange();
    Pay();
    Acknowledge(Failed);
    EXPECT_THAT(Device().Billing().Unconsumed(), SizeIs(1));

    // Changes nothing for the other mishaps. After a failed consume the server is asked about the
    // same purchase twice, yet the balance may rise by 500 only once.
    Device().Billing().SetConsumeFailing(false);
    Refocus();
    Acknowledge(Finished);
    ExpectCoins(coins += 500);
    EXPECT_THAT(Device().Billing().Unconsumed(), IsEmpty());
  }
}

TEST_F(Purchase, AStoreThatCannotListItsPurchasesIsAskedAgainAtTheNextFocus) {
  StartInShop();
  Advance(1s);
  ASSERT_TRUE(Device().Billing().Pay(u"coins_500"_s));
  Device().Log().SetFailing(DeviceService::Billing);
  Refocus();
  // Leaves time for a wrong message or request to appear; a failed listing has to pass in silence
  // and keep the purchase.
  Advance(5s);
  EXPECT_EQ(Find<ui::MessageBoxDialog>(), nullptr);
  EXPECT_EQ(Server().Log().Count("BuyStorePackage"), 0);
  EXPECT_THAT(Device().Billing().Unconsumed(), SizeIs(1));

  Device().Log().SetFailing(DeviceService::Billing, false);
  Refocus();
  Acknowledge(Finished);
  ExpectCoins(StartingCoins + 500);
  EXPECT_THAT(Device().Billing().Unconsumed(), IsEmpty());
}

TEST_F(Purchase, AKillAtAnyStepLosesNoCoinAndPaysNoneTwice) {
  StartInShop();
  Advance(1s);
  // Can never be completed, so it stays on the list throughout: two entries mean that the new
  // payment is there, one that it has been consumed.
  ASSERT_TRUE(Device().Billing().Pay(u"discontinued"_s));
  int coins = StartingCoins;
  // The second condition captures the running total by reference, so it compares with the balance
  // before the current round.
  const std::vector<std::pair<std::string, std::function<bool()>>> moments{
      {"paid, and the game not yet told", [this] { return Device().Billing().Unconsumed().size() == 2; }},
      {"credited and not consumed", [&] { return Player().Coins > coins; }},
      {"consumed, with the box still open", [this] { return ShowsText(Translate(Finished)); }},
  };
  for (const auto& [name, hasCome] : moments) {
    SCOPED_TRACE(name);
    Pay();
    WaitUntil(hasCome);
    Kill();

    StartInShop();
    Advance(3s);
    // Not Acknowledge, because a finished message is not certain here: after the third kill
    // nothing is left to recover.
    DismissPrompts(*this);
    ExpectCoins(coins += 500);
    EXPECT_THAT(Device().Billing().Unconsumed(), SizeIs(1));
  }

  // A kill before paying must leave the total at 1000 + 3 * 500 = 2500.
  Tap(u"Package201/Price"_s);
  WaitFor(u"PurchaseSheet"_s);
  Kill();
  StartInShop();
  ExpectCoins(coins);
}

TEST_F(Purchase, PackagesComeCheapestFirstAndShowOnlyARealBonus) {
  Speak(Tongue::English);
  auto& packages = Server().Content()["StoreItems"].as_array();
  // Sent in reverse, so the order on screen can only come from the game's own sorting.
  std::ranges::reverse(packages);
  // Returns a reference into the server's content, so the assignments below change what the shop
  // will be sent; they must come before it opens.
  const auto package = [&](int id) -> auto& { return Server().Content().Find("StoreItems", id)->as_object(); };
  package(203)["PromotionPrice"] = 49000;
  package(205)["PromotionAmount"] = 20000;
  package(205)["Promoted"] = false;
  package(206)["IconId"] = 99;
  StartInShop();
  const auto order = [&] {
    QStringList names;
    for (const auto* item : Find(u"Package201"_s)->parentItem()->childItems()) names.append(item->objectName());
    return names.join(u' ');
  };
  const QString cheapestFirst = u"Package201 Package202 Package203 Package204 Package205 Package206"_s;

  EXPECT_EQ(order(), cheapestFirst);
  EXPECT_THAT(FindAll(u"ExtraCoins"_s), SizeIs(1));
  EXPECT_THAT(FindAll(u"FirstTimeOffer"_s), SizeIs(1));
  EXPECT_EQ(TextOf(u"Package204/ExtraCoins"_s).trimmed(), u"+ 1,500"_s);
  EXPECT_EQ(TextOf(u"Package204/Amount"_s), u"7,000 Coins"_s);

  package(202)["PromotionAmount"] = nullptr;
  package(202)["Price"] = 999000;
  Pay();
  Acknowledge(Finished);
  EXPECT_FALSE(IsShown(u"FirstTimeOffer"_s));
  EXPECT_EQ(TextOf(u"Package202/Price"_s), u"999,000 Toman"_s);
  // The purchase brings in the new price, but the tiles keep their places: 202 stays second even
  // at 999,000.
  EXPECT_EQ(order(), cheapestFirst);
}

TEST_F(Purchase, WhileThePacksLoadTheirRoomIsKeptSoNothingBelowThemMoves) {
  StartAtHome(*this);
  Server().Inject("GetStorePackages", Fault::Delay(2s));
  Tap(u"Footer/ShopTab"_s);
  Advance(500ms);
  // Makes sure that the position is measured during the 2 s delay, of which only 500 ms have
  // passed.
  ASSERT_FALSE(IsShown(u"Package206"_s));
  const double loading = DrawnRect(Find(u"FreeCoins"_s)).top();
  WaitFor(u"Package206"_s);
  Advance(300ms);
  EXPECT_NEAR(DrawnRect(Find(u"FreeCoins"_s)).top(), loading, 1);
}

TEST_F(Purchase, AShopThatCouldNotLoadFillsAtTheNextVisit) {
  StartAtHome(*this);
  Server().Inject("GetStorePackages", Fault::Error("Down"));
  Tap(u"Footer/ShopTab"_s);
  WaitFor(u"NoPackages"_s);
  // Leaving the coins tab and returning counts as a new visit; the fault is used up by then, so
  // the packages load.
  Tap(u"CardsTabButton"_s);
  Tap(u"CoinsTabButton"_s);
  WaitFor(u"Package206"_s);
  EXPECT_FALSE(IsShown(u"NoPackages"_s));
}

}  // namespace
}  // namespace zelmora::test
