/*
 * Watches reward videos from the home page's button and checks the payout, the number left for the
 * day and the requests sent to the server. A video pays through the claim request, so tests spoil
 * that request, the ad service or the daily statistics and then look at what the player sees. The
 * test of a network without ads drives an ad controller of its own instead of the button.
 */
#include "core/prefs/prefs.h"
#include "journeys/shop/shop_journey.h"
#include "shop/ads/ad_controller.h"

namespace zelmora::test {
namespace {

const QString NoVideo = u"Page/RewardAd/Error/NoVideoAvailable"_s;

class Videos : public ShopJourney {
 public:
  // The tests compare some shown texts literally, so the language is fixed.
  Videos() { Speak(Tongue::English); }

  /// As a player who has read the explanation, once the first ad has loaded.
  void StartAsViewer() {
    StartAtHome(*this);
    // Without this the first tap would open the explanation in place of the ad, and Watch would
    // not find its button.
    core::Prefs::IsClickedOnVideoBefore.Set(true);
    Advance(1s);
  }
  void Watch() {
    Tap(u"VideoButton"_s);
    Tap(u"AdCard/Collect"_s);
  }
  int Claims() { return Server().Log().Count("user/claimDailyAd"); }
};

TEST_F(Videos, TheFirstIsExplainedAndOnlyAWholeOnePays) {
  StartAtHome(*this);
  Tap(u"VideoButton"_s);
  WaitForMessage(u"Page/RewardAd/Description"_s, {30});
  Advance(1s);
  EXPECT_FALSE(IsShown(u"AdCard"_s));
  Tap(u"CloseButton"_s);
  // Leaving by the cross before the end earns nothing and sends no claim.
  Tap(u"AdCard/CloseAd"_s);
  Acknowledge(NoVideo);
  EXPECT_EQ(Claims(), 0);

  Advance(1s);
  Watch();
  ExpectCoins(1030);
  EXPECT_EQ(TextOf(u"VideosLeft"_s), u"4"_s);

  // With the claim refused, neither the coins nor the number left may change, although the video
  // was watched to its end.
  Server().Inject("user/claimDailyAd", Fault::Status(500));
  Watch();
  ExpectCoins(1030);
  EXPECT_EQ(TextOf(u"VideosLeft"_s), u"4"_s);
}

TEST_F(Videos, AfterAFailedShowTheNextIsClaimedOnce) {
  StartAsViewer();
  Device().Log().SetFailing(DeviceService::Ads);
  Tap(u"VideoButton"_s);
  Acknowledge(NoVideo);
  // Arrives after the failed show has been reported, so it must not open a second message.
  Device().Ads().Failed.Dispatch(u"a later loading error"_s);
  Advance(1s);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);

  Device().Log().SetFailing(DeviceService::Ads, false);
  Watch();
  ExpectCoins(1030);
  EXPECT_EQ(Claims(), 1);
}

TEST_F(Videos, TheDaysLastStartsOneCountdownWhoseEndAsksOnce) {
  auto& state = Server().Shop().Rewards().StateOf(Player());
  state.AdsLeft = 1;
  StartAsViewer();
  // Twice the server names an end a few seconds off, and has no video even then.
  const auto soon = [this](standin::JsonValue& stat) {
    stat.at("NextAvailableAdsDate") = standin::DateText(Server().Now() + 5s);
  };
  // The claim's answer holds the statistics in a field, while the other request answers with the
  // statistics themselves; hence the two ways to call the same edit.
  Server().Inject("user/claimDailyAd", Fault::Edit([&](auto& answer) { soon(answer.at("NewDailyAds")); }));
  Server().Inject("user/getDailyAdsStat", Fault::Edit(soon).Times(2));
  Watch();
  ExpectCoins(1030);
  EXPECT_THAT(TextOf(u"VideoButton"_s).toStdString(), testing::StartsWith("0:0:0"));
  Tap(u"VideoButton"_s);
  EXPECT_FALSE(IsShown(u"AdCard"_s));

  const auto fetches = [this] { return Server().Log().Count("user/getDailyAdsStat"); };
  ASSERT_TRUE(AdvanceUntil([&] { return fetches() >= 2; }));
  // Raised only once the second fetch is in, so that the next one finds videos. The 15 s that
  // follow would expose surplus fetches from a second countdown.
  state.AdsLeft = 5;
  Advance(15s);
  EXPECT_EQ(fetches(), 3);
  EXPECT_EQ(TextOf(u"VideosLeft"_s), u"5"_s);
}

TEST_F(Videos, ANetworkWithoutAnAdIsPassedOver) {
  StartAsViewer();
  // Declared before the controller and so destroyed after it, as the controller's network is built
  // on this service.
  SandboxAds emptyService(Device().Log());
  shop::AdController ads;
  ads.AddNetwork(std::make_unique<shop::VideoAdNetwork>(emptyService, QString(), QString()));
  QStringList outcomes;
  const auto show = [&] {
    ads.ShowRewardVideo([&] { outcomes.append(u"watched"_s); },
                        [&](const QString& reason) { outcomes.append(reason); });
  };
  // Shown before Init, so it must report that no ad is ready; the show after Init has to find one
  // despite the empty network.
  show();
  ads.Init();
  show();
  // Whoever has watched to the end may as well leave by the cross.
  WaitFor(u"AdCard/Collect"_s);
  Tap(u"AdCard/CloseAd"_s);
  Advance(100ms);
  EXPECT_THAT(outcomes, testing::ElementsAre(u"No Ads Ready"_s, u"watched"_s));
}

TEST_F(Videos, APlayerWithoutTheOfferSeesNoButton) {
  // Switched off before the start, so the home page is built without the offer.
  Server().Content()["Ads"].at("IsActive") = false;
  StartAtHome(*this);
  // Proves that the row of shortcuts is there, so the missing button is not just a page that has
  // yet to load.
  EXPECT_TRUE(IsShown(u"Shortcuts"_s));
  EXPECT_FALSE(IsShown(u"VideoButton"_s));
}

}  // namespace
}  // namespace zelmora::test
