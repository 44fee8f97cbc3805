#include <array>
#include <map>

#include "journeys/rewards/rewards_journey.h"
#include "platform/art/picture.h"
#include "platform/particles/particles.h"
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
  // Closed, on every shape, the chest stands on its carpet between the message and the hint, the carpet's fringes
  // inside the screen, and the rays behind them reach the message and the hint, so that no band of bare pattern is
  // left. The room that the chest cannot take lengthens its carpet.
  const auto bounds = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
  std::vector<QRectF> closedChests;
  std::vector<double> carpetLengths;
  for (const auto& [size, ending] : Shapes) {
    Resize(size);
    Advance(16ms);
    const QRectF chest = bounds(Find(u"ChestOverlay/Chest"_s));
    const double top = bounds(Find(u"ChestOverlay/Message"_s)).bottom();
    const double bottom = bounds(Find(u"ChestOverlay/OpenHint"_s)).top();
    closedChests.push_back(chest);
    EXPECT_GT(chest.top(), top) << size.height();
    EXPECT_LT(chest.bottom(), bottom) << size.height();
    const QRectF carpet = bounds(CarpetPicture());
    EXPECT_GE(carpet.left(), 0) << size.height();
    EXPECT_LE(carpet.right(), size.width()) << size.height();
    carpetLengths.push_back(carpet.height() / carpet.width());
    const QRectF rays = bounds(Find(u"ChestOverlay/Rays"_s));
    EXPECT_LT(rays.top(), top) << size.height();
    EXPECT_GT(rays.bottom(), bottom) << size.height();
    // The band that the prizes take once open is not left bare: the closed lid, a quarter of its picture's height under
    // the picture's top, sends a glow whose bright middle half reaches the message, and glints rise from behind it
    // through the band's height without reaching the words.
    const double lid = chest.top() + chest.height() / 4;
    QQuickItem* peek = Find(u"ChestOverlay/Peek"_s);
    const QRectF glow = bounds(peek);
    EXPECT_GE(peek->opacity(), 0.5) << size.height();
    EXPECT_LE(glow.top() + glow.height() / 4, top) << size.height();
    EXPECT_GE(glow.bottom() - glow.height() / 4, lid) << size.height();
    const auto* glints = qobject_cast<platform::Particles*>(Find(u"ChestOverlay/Glints"_s));
    double highest = lid;
    for (int frame = 0; frame < 12; ++frame) {
      Advance(200ms);
      for (const auto& glint : glints->Sprites()) {
        if (glint.Opacity <= 0.2) continue;
        const QPointF centre = glints->mapToScene(glint.Centre);
        EXPECT_GT(centre.y(), top) << size.height();
        highest = std::min(highest, centre.y());
      }
    }
    EXPECT_LT(highest - top, 0.35 * (lid - top)) << "the glints' highest on " << size.height();
  }
  EXPECT_GT(carpetLengths.at(1), 1.3 * carpetLengths.at(0)) << "the carpet of the tall phone";
  Resize(Phone);
  Tap(u"ChestOverlay/Open"_s);
  Advance(900ms);
  EXPECT_THAT(TextOf(u"ChestOverlay"_s).toStdString(), testing::HasSubstr("+250\n+12"));
  ScreenshotEveryShape(u"chest_open"_s);
  // On every shape the chest opens where it stood, at the size it had; the prizes stand between the message and the
  // open lid, and the chest on its carpet takes the height down to the button.
  for (std::size_t shape = 0; const auto& [size, ending] : Shapes) {
    Resize(size);
    Advance(16ms);
    const QRectF chest = bounds(Find(u"ChestOverlay/Chest"_s));
    const QRectF closed = closedChests.at(shape++);
    // The carpet rises and falls a little as it floats.
    const double floating = 0.02 * size.height();
    EXPECT_NEAR(chest.width(), closed.width(), 1) << size.height();
    EXPECT_NEAR(chest.top(), closed.top(), floating) << size.height();
    EXPECT_NEAR(chest.center().x(), closed.center().x(), 1) << size.height();
    // The open lid's top lies an eighth of its picture's height under the picture's top.
    const double lid = chest.top() + chest.height() / 8;
    const double message = bounds(Find(u"ChestOverlay/Message"_s)).bottom();
    for (QQuickItem* prize : FindAll(u"ChestOverlay/Prize"_s)) {
      EXPECT_GT(DrawnRect(prize).top(), message) << size.height();
      EXPECT_LT(DrawnRect(prize).bottom(), lid) << size.height();
    }
    // The carpet's front is drawn at 298 of its picture's 360 units.
    const QRectF carpet = bounds(CarpetPicture());
    const double front = carpet.top() + carpet.height() * 298 / 360;
    const double button = bounds(Find(u"ChestOverlay/Claim"_s)).top();
    EXPECT_LT(front, button) << size.height();
    EXPECT_LT(button - front, 0.1 * size.height()) << "a band above the button on " << size.height();
  }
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
