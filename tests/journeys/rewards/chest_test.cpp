#include <array>
#include <map>

#include "journeys/rewards/rewards_journey.h"
#include "platform/art/picture.h"
#include "shop/chest/chest_reward_overlay_page.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::test {
namespace {

const std::string PrizeCall = "user/userPrizeConsume";

JsonObject ChestPrize(int id, int coins, int trophies, const std::string& skin) {
  const auto item = [](records::PrizeMetaTypes type, int amount) {
    return JsonObject{{"Type", static_cast<int>(type)}, {"Data", std::to_string(amount)}};
  };
  using enum records::PrizeMetaTypes;
  return {{"Id", id},
          {"PrizeLevelType", static_cast<int>(records::LevelType::KingOfTheHill)},
          {"PrizeMeta", JsonArray{item(Coin, coins), item(Message, 0), item(Trophy, trophies)}},
          {"MetaData", skin}};
}

class ChestScreens : public BilingualRewardsJourney {
 public:
  QQuickItem* CarpetPicture() {
    for (auto* picture : Find(u"ChestOverlay/Carpet"_s)->findChildren<Picture*>()) {
      if (picture->Source() == u"ui/flying_carpet"_s) return picture;
    }
    throw std::runtime_error("The chest has no carpet.");
  }
};
ZELMORA_IN_BOTH_LANGUAGES(ChestScreens);

TEST_P(ChestScreens, ChestsComeByIdAndTheirCoinsReachTheWallet) {
  Player().Prizes = JsonArray{ChestPrize(7, 40, 3, "ChestReward_0"), ChestPrize(3, 250, 12, "ChestReward_2")};
  StartUndisturbed();
  Advance(1500ms);
  ScreenshotEveryShape(u"chest_closed"_s);
  // Closed, the chest takes the room that its prizes take once it is open, on every shape: larger than it is open,
  // standing on its carpet between the message and the hint, the carpet's fringes inside the screen.
  const auto bounds = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
  std::vector<double> closedWidths;
  std::vector<double> carpetLengths;
  for (const auto& [size, ending] : Shapes) {
    Resize(size);
    Advance(16ms);
    const QRectF chest = bounds(Find(u"ChestOverlay/Chest"_s));
    const double top = bounds(Find(u"ChestOverlay/Message"_s)).bottom();
    const double bottom = bounds(Find(u"ChestOverlay/OpenHint"_s)).top();
    closedWidths.push_back(chest.width());
    EXPECT_GT(chest.height(), 0.5 * (bottom - top)) << size.height();
    EXPECT_GT(chest.top(), top - chest.height() / 3) << size.height();
    EXPECT_LT(chest.bottom(), bottom) << size.height();
    EXPECT_GT(chest.bottom(), (top + bottom) / 2) << size.height();
    const QRectF carpet = bounds(CarpetPicture());
    EXPECT_GE(carpet.left(), 0) << size.height();
    EXPECT_LE(carpet.right(), size.width()) << size.height();
    // The room that the chest cannot take lengthens its carpet, and the rays behind them reach the message and the
    // hint, so that no band of bare pattern is left.
    carpetLengths.push_back(carpet.height() / carpet.width());
    const QRectF rays = bounds(Find(u"ChestOverlay/Rays"_s));
    EXPECT_LT(rays.top(), top) << size.height();
    EXPECT_GT(rays.bottom(), bottom) << size.height();
  }
  EXPECT_GT(carpetLengths.at(1), 1.3 * carpetLengths.at(0)) << "the carpet of the tall phone";
  Resize(Phone);
  Tap(u"ChestOverlay/Open"_s);
  Advance(900ms);
  EXPECT_THAT(TextOf(u"ChestOverlay"_s).toStdString(), testing::HasSubstr("+250\n+12"));
  ScreenshotEveryShape(u"chest_open"_s);
  // On every shape, from its first frame, the prizes stand above the open chest and the carpet above the button.
  std::map<std::pair<int, int>, std::array<double, 3>> gapsOf;
  for (std::size_t shape = 0; const auto& [size, ending] : Shapes) {
    Resize(size);
    Advance(16ms);
    EXPECT_GT(closedWidths.at(shape++), 1.25 * bounds(Find(u"ChestOverlay/Chest"_s)).width()) << size.height();
    const double lid = PointOf(Find(u"ChestOverlay/Chest"_s), {0.5, 0}).y();
    for (QQuickItem* prize : FindAll(u"ChestOverlay/Prize"_s)) {
      EXPECT_LT(PointOf(prize, {0.5, 1}).y(), lid) << size.height();
    }
    EXPECT_LT(PointOf(Find(u"ChestOverlay/Chest"_s), {0.5, 1}).y(),
              PointOf(Find(u"ChestOverlay/Claim"_s), {0.5, 0}).y());
    // Between the message and the prizes, the prizes and the lid, the carpet and the button.
    gapsOf[{size.width(), size.height()}] = {
        PointOf(Find(u"ChestOverlay/Prize"_s), {0.5, 0}).y() - bounds(Find(u"ChestOverlay/Message"_s)).bottom(),
        lid - PointOf(Find(u"ChestOverlay/Prize"_s), {0.5, 1}).y(),
        bounds(Find(u"ChestOverlay/Claim"_s)).top() - DrawnRect(Find(u"ChestOverlay/Carpet"_s)).bottom()};
  }
  // The tall phone's extra height is shared out among the three, none of them left to grow into a band of its own.
  std::array<double, 3> growth{};
  for (std::size_t gap = 0; gap < growth.size(); ++gap) {
    growth[gap] =
        gapsOf.at({TallPhone.width(), TallPhone.height()})[gap] - gapsOf.at({Phone.width(), Phone.height()})[gap];
  }
  EXPECT_LT(std::ranges::max(growth), 1.5 * std::ranges::min(growth))
      << growth[0] << ", " << growth[1] << ", " << growth[2];
  Resize(Phone);
  Tap(u"ChestOverlay/Claim"_s);
  ExpectCoins(StartingCoins + 250);

  Tap(u"ChestOverlay/Open"_s);
  Tap(u"ChestOverlay/Claim"_s);
  ExpectCoins(StartingCoins + 290);
  EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Trophy), 50 + 12 + 3);
  EXPECT_TRUE(IsShown(u"HomePage"_s));
  EXPECT_FALSE(IsShown(u"ChestOverlay"_s));
}

class Chest : public RewardsJourney {};

TEST_F(Chest, APrizeStaysUntilTheServerHasAnswered) {
  Player().Prizes.push_back(ChestPrize(1, 250, 1, ""));
  StartUndisturbed();
  Server().Inject(PrizeCall, Fault::Status(500));
  Server().Inject(PrizeCall, Fault::Silence());
  Tap(u"ChestOverlay/Open"_s);
  Tap(u"ChestOverlay/Claim"_s);
  ExpectCoins(StartingCoins);
  Tap(u"ChestOverlay/Claim"_s);
  Tap(u"TouchBlockCancel"_s);
  Tap(u"ChestOverlay/Open"_s);
  Tap(u"ChestOverlay/Claim"_s);
  ExpectCoins(StartingCoins + 250);
  EXPECT_FALSE(IsShown(u"ChestOverlay"_s));
}

TEST_F(Chest, ClosesToTheOverlayItWasOpenedFor) {
  StartUndisturbed();
  Player().Prizes.push_back(ChestPrize(5, 60, 2, ""));
  const records::UserPrizeViewModel prize{.Id = 5,
                                          .PrizeLevelType = records::LevelType::KingOfTheHill,
                                          .PrizeMeta = {{.Type = records::PrizeMetaTypes::Coin, .Data = u"60"_s}}};
  int closings = 0;
  Get<ui::IPagesManager>().ShowOverlayPage(
      ui::OverlayPageType::ChestReward, 0,
      shop::ChestRewardOverlayPage::PageData{.PrizesToShow = {prize},
                                             .ShowOverlayPageOnClose = ui::OverlayPageType::News,
                                             .OncloseAction = [&] { ++closings; }});
  Tap(u"ChestOverlay/Open"_s);
  Tap(u"ChestOverlay/Claim"_s);
  ExpectCoins(StartingCoins + 60);
  EXPECT_FALSE(IsShown(u"ChestOverlay"_s));
  EXPECT_TRUE(IsShown(u"NewsOverlay"_s));
  EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace zelmora::test
