#include <QCoreApplication>

#include <gmock/gmock.h>

#include "backend/login/login_handler.h"
#include "backend/login/user_info_handler.h"
#include "core/config/server_config.h"
#include "core/config/settings.h"
#include "platform/net/transit.h"
#include "realtime/owner/network_installer.h"
#include "shop/gain.h"
#include "shop/purchase/purchase_manager.h"
#include "standin/server/server.h"
#include "support/stage_test.h"
#include "support/test_installation.h"

namespace zelmora::shop {
namespace {

using platform::DeviceService;
using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Two names for one product: the store knows the sku, the server the package id. An order carries
// both.
const QString Coins500 = u"coins_500"_s;
constexpr int Package500 = 201;

/// A signed-in player with the stand-in's 1000 coins, a sandbox store, and the purchase manager of the shop.
class PurchaseOrder : public test::StageTest {
 protected:
  PurchaseOrder() { test::AimAt(Server.BaseUrl()); }

  // The steps build on each other: the network must exist before the login, and the session from
  // the login comes before the socket and the services. Coins is read last, and tests compare
  // against it instead of a fixed balance.
  void SetUp() override {
    Network.InitNetwork({});
    ASSERT_TRUE(Await(Login.Login(false, u"IR"_s)));
    Network.OnSignedIn();
    Await(Network.InitEventSocket());
    Network.InitServerServices();
    Coins = Server.Player().Coins;
  }

  // Every test also fails if the server recorded a violation, even when its own expectations hold.
  void TearDown() override { EXPECT_THAT(Server.Violations().All(), IsEmpty()); }
  // Requests that the server holds back on purpose are not counted, so they alone do not keep the
  // game looking busy.
  bool IsInTransit() override { return InTransit::Count() > Server.HeldCount(); }

  /// Starts the manager, as the shop's scene does when it is first asked for.
  PurchaseManager& Manager() {
    // Created on first use, so that a test can make the store fail before the manager first
    // connects to it.
    if (!_manager) {
      _manager = std::make_unique<PurchaseManager>();
      _manager->Init(BuildConfig, Network.ServerServices());
    }
    return *_manager;
  }

  BuyRequestModel Order(const QString& sku = Coins500, int packageId = Package500) {
    // User id and token are taken from the current session, so an order can be built only after
    // SetUp has signed in.
    const auto session = backend::UserInfoHandler::Instance().CurrentUserInfo();
    return {.Sku = sku, .UserId = session->userId, .LoginToken = session->gameCenterToken, .PackageId = packageId};
  }

  /// Buys, and pays on the store's sheet.
  PurchaseFinishModel Buy(const BuyRequestModel& order) {
    // The task is kept and awaited only after the tap, since the purchase cannot finish before the
    // sheet is paid.
    auto purchase = Manager().Buy(order);
    Tap(u"PurchaseSheet/Pay"_s);
    return Await(purchase);
  }

  // The packages tell the recovery which package id belongs to a sku found in the store. By
  // default both products used here are known.
  std::vector<PurchaseFinishModel> Recover(std::vector<records::StoreItemDto> packages = {
                                               {.Id = Package500, .Sku = Coins500},
                                               {.Id = 203, .Sku = u"coins_3000"_s}}) {
    const BuyRequestModel order = Order();
    return Await(Manager().ConsumePendingPurchases(
        {.UserId = order.UserId, .LoginToken = order.LoginToken, .CoinPackages = std::move(packages)}));
  }

  platform::SandboxStore& Store() { return Installation.Desktop.Billing(); }
  QStringList StoreCalls() { return Installation.Desktop.Log().Calls(DeviceService::Billing); }
  int ServerCoins() { return Server.Player().Coins; }

  test::TestInstallation Installation;
  standin::Server Server{Time};
  backend::UserInfoHandler Stored;
  realtime::NetworkInstaller Network;
  // The service is looked up through a function when it is needed, because the network is
  // initialised only in SetUp, after this member is constructed.
  backend::LoginHandler Login{[this]() -> backend::ClientApiService& { return Network.Api(); }};
  core::MultiBuildConfig BuildConfig = core::MultiBuildConfig::From(core::Settings::Current());
  /// The player's coins before the test.
  int Coins = 0;

 private:
  // Freed outright, while the device and the network that it uses are still there.
  std::unique_ptr<PurchaseManager> _manager;
};

TEST_F(PurchaseOrder, TheStoreSellsTheServerCreditsAndOnlyThenIsThePurchaseConsumed) {
  const PurchaseFinishModel bought = Buy(Order());

  EXPECT_EQ(bought.PurchaseStatus, PurchaseStatus::OK);
  EXPECT_EQ(bought.CoinAfter, Coins + 500);
  EXPECT_EQ(ServerCoins(), Coins + 500);
  EXPECT_THAT(StoreCalls(), ElementsAre(u"connect"_s, u"purchase coins_500"_s, u"consume coins_500"_s));
  EXPECT_THAT(Store().Unconsumed(), IsEmpty());
  // The server gets the package id and the store's receipt together.
  const auto receipt = Server.Log().Last("BuyStorePackage").Body;
  EXPECT_EQ(receipt.at("PackageId"), Package500);
  EXPECT_EQ(receipt.at_pointer("/Receipt/sku").as_string(), "coins_500");
}

TEST_F(PurchaseOrder, AReceiptThatTheServerRefusesStaysInTheStoreUntilTheRecoveryCompletesIt) {
  // The injected answer applies to one request, so the recovery further down meets a normal
  // server.
  Server.Inject("BuyStorePackage", Fault::Body(R"({"IsSuccess": false, "IsVerify": false})"));
  const PurchaseFinishModel refused = Buy(Order());

  EXPECT_EQ(refused.PurchaseStatus, PurchaseStatus::Fail);
  // A failed purchase reports 0 coins, not the current balance, so CoinAfter means something only
  // on success.
  EXPECT_EQ(refused.CoinAfter, 0);
  // No consume call may appear here: a consumed purchase could not be found again by the recovery.
  EXPECT_THAT(StoreCalls(), ElementsAre(u"connect"_s, u"purchase coins_500"_s));
  EXPECT_THAT(Store().Unconsumed(), SizeIs(1));

  const auto recovered = Recover();
  ASSERT_THAT(recovered, SizeIs(1));
  EXPECT_EQ(recovered[0].PurchaseStatus, PurchaseStatus::OK);
  EXPECT_EQ(recovered[0].CoinAfter, Coins + 500);
  EXPECT_THAT(Store().Unconsumed(), IsEmpty());
}

// The server has already credited the coins when consuming fails, so the result is Fail although
// the balance grew. The recovery then finishes the purchase in the store, and the balance stays at
// Coins + 500 instead of rising to Coins + 1000.
TEST_F(PurchaseOrder, APurchaseThatTheStoreFailsToConsumeIsCreditedOnce) {
  Store().SetConsumeFailing(true);
  EXPECT_EQ(Buy(Order()).PurchaseStatus, PurchaseStatus::Fail);
  EXPECT_EQ(ServerCoins(), Coins + 500);
  EXPECT_THAT(Store().Unconsumed(), SizeIs(1));

  Store().SetConsumeFailing(false);
  EXPECT_THAT(Recover(), SizeIs(1));
  EXPECT_EQ(ServerCoins(), Coins + 500);
  EXPECT_THAT(Store().Unconsumed(), IsEmpty());
}

// Both orders are placed before anything is paid. The second tap finds a sheet only because the
// second purchase starts after the first is done, and the balance then holds both: 500 + 3000 =
// 3500.
TEST_F(PurchaseOrder, ASecondBuyWaitsUntilTheFirstHasBeenConsumed) {
  auto first = Manager().Buy(Order());
  auto second = Manager().Buy(Order(u"coins_3000"_s, 203));
  Tap(u"PurchaseSheet/Pay"_s);
  EXPECT_TRUE(Await(first).IsSuccess());
  Tap(u"PurchaseSheet/Pay"_s);
  EXPECT_EQ(Await(second).CoinAfter, Coins + 3500);

  EXPECT_THAT(StoreCalls(), ElementsAre(u"connect"_s, u"purchase coins_500"_s, u"consume coins_500"_s,
                                        u"purchase coins_3000"_s, u"consume coins_3000"_s));
}

TEST_F(PurchaseOrder, ARecoveryPassesOverAPurchaseThatNoPackageSellsAndLeavesItInTheStore) {
  Manager();
  // Paying directly in the store leaves purchases that the manager did not start, as if the game
  // had ended in between.
  for (const QString& product : {Coins500, u"discontinued"_s, u"coins_3000"_s}) ASSERT_TRUE(Store().Pay(product));

  const auto recovered = Recover();
  ASSERT_THAT(recovered, SizeIs(2));
  EXPECT_EQ(recovered[0].CoinAfter, Coins + 500) << "in the store's order";
  EXPECT_EQ(recovered[1].CoinAfter, Coins + 3500);
  ASSERT_THAT(Store().Unconsumed(), SizeIs(1));
  EXPECT_EQ(Store().Unconsumed()[0].ProductId, u"discontinued"_s);

  EXPECT_THAT(Recover({}), IsEmpty()) << "no package at all";
  // Two requests for three purchases: the one without a package was never sent to the server, in
  // either recovery.
  EXPECT_EQ(Server.Log().Count("BuyStorePackage"), 2);
}

// An empty result means that there was nothing to do; a failed recovery of a purchase would be an
// entry with its own status.
TEST_F(PurchaseOrder, NothingToRecoverIsNoFailure) {
  EXPECT_THAT(Recover(), IsEmpty());
  EXPECT_FALSE(Await(Manager().HasPendingPurchases()));
  ASSERT_TRUE(Store().Pay(Coins500));
  EXPECT_TRUE(Await(Manager().HasPendingPurchases()));
}

TEST_F(PurchaseOrder, WithoutAStoreEveryBuyIsRefusedAtOnceUntilTheStoreComesBack) {
  // This has to come before the first use of Manager, whose initialisation is meant to fail.
  Installation.Desktop.Log().SetFailing(DeviceService::Billing);
  Manager();
  Advance(1s);
  for (int attempt = 0; attempt < 2; ++attempt) {
    // No sheet is tapped here: the refusal must arrive without one, and the second attempt must
    // not hang behind the first.
    const PurchaseFinishModel refused = Await(Manager().Buy(Order()));
    EXPECT_EQ(refused.PurchaseStatus, PurchaseStatus::MarketNotConnected);
    EXPECT_EQ(refused.CoinAfter, 0);
  }
  EXPECT_THAT(StoreCalls(), IsEmpty());

  // A recovery initialises again, and a store that answers again ends the refusal.
  Installation.Desktop.Log().SetFailing(DeviceService::Billing, false);
  EXPECT_THAT(Recover(), IsEmpty());
  EXPECT_TRUE(Buy(Order()).IsSuccess());
  EXPECT_EQ(ServerCoins(), Coins + 500);
}

TEST_F(PurchaseOrder, AfterDisposalNothingReachesTheStore) {
  Manager();
  Advance(1s);
  Manager().Dispose();
  // Drops the connect call from the start, so that the empty list at the end speaks only of what
  // followed the disposal.
  Installation.Desktop.Log().Clear();
  // Calls after disposal still complete, with a failure or an empty result, so nobody waits
  // forever.
  EXPECT_EQ(Await(Manager().Buy(Order())).PurchaseStatus, PurchaseStatus::Fail);
  EXPECT_THAT(Recover(), IsEmpty());
  EXPECT_FALSE(Await(Manager().HasPendingPurchases()));
  EXPECT_THAT(StoreCalls(), IsEmpty());
}

// The gain is the promoted amount less the normal one, kept between 0 and the largest int. From
// 1200 to 2000 it is 800, and from 7000 to 6000 it is 0. From -10 to the largest int the
// difference would overflow and is capped, and the last row would overflow downwards and gives 0.
TEST(Prices, APromotionShowsOnlyTheCoinsThatItAdds) {
  constexpr int Most = std::numeric_limits<int>::max();
  struct Case {
    int Amount;
    int PromotionAmount;
    int Bonus;
  };
  // The server's numbers are not trusted to grow, nor to fit in an int when subtracted.
  for (const auto& [amount, promoted, bonus] : std::vector<Case>{
           {1200, 2000, 800}, {500, 500, 0}, {7000, 6000, 0}, {0, Most, Most}, {-10, Most, Most}, {Most, -Most, 0}}) {
    EXPECT_EQ(Gain(amount, promoted), bonus) << amount << " to " << promoted;
  }
}

}  // namespace
}  // namespace zelmora::shop
