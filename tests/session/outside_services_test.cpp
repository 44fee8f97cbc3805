/*
 * Checks what the session tells the services around the game, and what it accepts from them. The
 * fake desktop in install logs the calls made to each service, and Calls returns them in order, so
 * a list also proves that nothing else was sent. Several tests depend on when an object is
 * constructed, because services are probed and links are picked up at that point. Saved
 * preferences carry state between steps, such as the push token and the room code.
 */
#include "core/prefs/prefs.h"
#include "session/analytics/analytics_manager.h"
#include "session/analytics/remote_message_handler.h"
#include "session/analytics/session_recording_handler.h"
#include "session/links/deep_link_manager.h"
#include "session/session_test.h"

namespace zelmora::session {
namespace {

using OutsideServicesTest = SessionTest;
using testing::ElementsAre;

// One call can produce two names: a path with colons for GameAnalytics and a flat one for Cloud,
// which may leave parts out. The match counter and the purchase reach only Attribution. The chat
// option "{0}" looks like a placeholder and must come through unchanged, so names may not be
// formatted twice.
TEST_F(OutsideServicesTest, EachEventHasAPathAndAFlatName) {
  AnalyticsManager analytics;
  analytics.SendNotEnoughCoinEvent(u"Room"_s, 7);
  analytics.InventoryBought(u"Card"_s, 2);
  analytics.MatchStarts(u"3"_s, 100);
  analytics.GameStarts(u"3"_s, u"7"_s, 2);
  analytics.EndGame(u"3"_s, false, u"Bronze"_s, 2);
  analytics.AccountRecoverNotConfirmed(records::RecoveryMethod::Email);
  analytics.ChatOptionSelected(u"{0}"_s);
  analytics.OnMatchCounter(true, 12);
  analytics.OnIAPSuccess(49000, u"sku"_s);

  EXPECT_THAT(
      Calls(DeviceService::GameAnalytics),
      ElementsAre(u"Not_Enough_Coin:Room:Room_7"_s, u"Inventory_Item_Bought:Card:Card_2"_s, u"Start_Match:Room_3 100"_s,
                  u"Start_Game:Room_3:Level_7:League_2"_s, u"End_Game:Room_3:Lose:Level_Bronze:League_2"_s,
                  u"Account_Recover_Not_Confirmed:Email"_s, u"Chat:Select:{0}"_s));
  EXPECT_THAT(Calls(DeviceService::Cloud),
              ElementsAre(u"Not_Enough_Coin"_s, u"Inventory_Item_Bought_Card_2"_s, u"Start_Match_Room3 value=100"_s,
                          u"Start_Match_Room3_Level7_League2"_s, u"EndGame_Room3_Lose_LevelBronze_League2"_s,
                          u"AccountRecoverNotConfirmed_Email"_s, u"Chat_Select_{0}"_s));
  EXPECT_THAT(Calls(DeviceService::Attribution), ElementsAre(u"tfgpp tfgpp=12"_s, u"tswkz revenue 49000"_s));
}

TEST_F(OutsideServicesTest, ACloudServiceThatWasUnavailableAtTheStartGetsNothing) {
  // Availability is settled when the manager is constructed. The service works again before the
  // event is sent, yet it gets nothing, and no push token is stored.
  install.Desktop.Log().SetFailing(DeviceService::Cloud);
  AnalyticsManager analytics;
  install.Desktop.Log().SetFailing(DeviceService::Cloud, false);
  analytics.LevelUp(3);
  EXPECT_THAT(Calls(DeviceService::GameAnalytics), ElementsAre(u"Level_Up:Level_3"_s));
  EXPECT_TRUE(Calls(DeviceService::Cloud).isEmpty());
  EXPECT_FALSE(core::Prefs::FCMToken.Exists());
}

TEST_F(OutsideServicesTest, OnlyAChangedPushTokenCountsAsUnsent) {
  const AnalyticsManager analytics;
  const RemoteMessageHandler messages;
  // The flag is set after both objects exist, so whatever their construction did to it has no
  // bearing here. Renewing with the stored token keeps the flag; a different token clears it, so
  // that the new one will be sent.
  core::Prefs::IsFCMTokenSentToServer.Set(true);
  install.Desktop.Cloud().RenewPushToken(core::Prefs::FCMToken.Get());
  EXPECT_TRUE(core::Prefs::IsFCMTokenSentToServer.Get());
  install.Desktop.Cloud().RenewPushToken(u"renewed"_s);
  EXPECT_FALSE(core::Prefs::IsFCMTokenSentToServer.Get());
  EXPECT_EQ(messages.GetToken(), u"renewed"_s);
}

// The first report throws, the second is answered with false and the third with true, so sign-ins
// four and five send nothing. The exception must not leave SetCampaignStatus, or a sign-in without
// a connection would fail with it.
TEST_F(OutsideServicesTest, TheCampaignIsReportedUntilItIsAccepted) {
  int reports = 0;
  AnalyticsManager analytics([&](const records::TrackerData&) {
    if (++reports == 1) throw std::runtime_error("offline");
    return FromResult(reports == 3);
  });
  for (int signIn = 0; signIn < 5; ++signIn) analytics.SetCampaignStatus();
  EXPECT_EQ(reports, 3);
}

// Both limits are inclusive and both must be met: 3999 MB or 1999 MHz is too little, while 4000
// with 2000 records under the id 6000. The last device is capable too, but recording has already
// started, so its id 11000 never appears.
TEST_F(OutsideServicesTest, OnlyACapableDeviceRecordsAndOnlyOnce) {
  for (const auto& [megabytes, megahertz] : {std::pair{3999, 2000}, {4000, 1999}, {4000, 2000}, {8000, 3000}}) {
    install.Desktop.SetInfo({.MemoryMegabytes = megabytes, .ProcessorMegahertz = megahertz});
    SessionRecordingHandler::StartRecordingNewUsers(QString::number(megabytes + megahertz));
  }
  EXPECT_THAT(Calls(DeviceService::SessionRecorder), ElementsAre(testing::_, uR"(Userprofile {"UserId":"6000"})"_s));
}

// The scheme may be anything, but joinroom, in any case, must follow it directly. The code has
// exactly four characters and keeps its case, and whatever comes after a second question mark is
// dropped.
TEST_F(OutsideServicesTest, OnlyAWellFormedJoinLinkIsFollowed) {
  const std::vector<std::pair<QString, QString>> cases{{u"kesharo://joinroom?Ab12"_s, u"Ab12"_s},
                                                       {u"x://JoinRoom?AB12?more//rest"_s, u"AB12"_s},
                                                       {u"x://joinroom?AB1"_s, {}},
                                                       {u"x://joinroom?AB123"_s, {}},
                                                       {u"x://joinroom"_s, {}},
                                                       {u"joinroom?AB12"_s, {}},
                                                       {u"x://host/joinroom?AB12"_s, {}},
                                                       {u""_s, {}}};
  for (const auto& [link, code] : cases) {
    // Without this the code from an earlier row would still be stored when a refused link is
    // checked.
    core::Prefs::DeepLinkRoomCode.Delete();
    bool opened = false;
    MainMenuDeepLinkManager([&] { opened = true; }).OnDeepLinkReceived(link);
    EXPECT_EQ(core::Prefs::DeepLinkRoomCode.Get(), code);
    EXPECT_EQ(opened, !code.isEmpty()) << link.toStdString();
  }
}

TEST_F(OutsideServicesTest, TheLaunchLinkIsHandledOnceARunAndALaterLinkAtOnce) {
  // The link arrives before any manager exists, as it does when it launches the game.
  install.Desktop.Links().Deliver(u"kesharo://joinroom?AB12"_s);
  int opened = 0;
  // This manager is a temporary that is gone by the end of the line. The second visit must not
  // open the same link again, and the later link reaches only the manager that is still alive.
  MainMenuDeepLinkManager([&] { ++opened; }).Initialize();
  MainMenuDeepLinkManager secondVisit([&] { ++opened; });
  secondVisit.Initialize();
  EXPECT_EQ(opened, 1);
  install.Desktop.Links().Deliver(u"kesharo://joinroom?CD34"_s);
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace zelmora::session
