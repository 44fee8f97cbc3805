#include "journeys/rewards/rewards_journey.h"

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

class ChestScreens : public BilingualRewardsJourney {};
ZELMORA_IN_BOTH_LANGUAGES(ChestScreens);

TEST_P(ChestScreens, ChestsComeByIdAndTheirCoinsReachTheWallet) {
  Player().Prizes = JsonArray{ChestPrize(7, 40, 3, "ChestReward_0"), ChestPrize(3, 250, 12, "ChestReward_2")};
  StartUndisturbed();
  Advance(1500ms);
  ScreenshotEveryShape(u"chest_closed"_s);
  Tap(u"ChestOverlay/Open"_s);
  Advance(900ms);
  EXPECT_THAT(TextOf(u"ChestOverlay"_s).toStdString(), testing::HasSubstr("+250\n+12"));
  ScreenshotEveryShape(u"chest_open"_s);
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

}  // namespace
}  // namespace zelmora::test
