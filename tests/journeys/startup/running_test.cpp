/*
 * Upsets a game that has reached its menu, by a revoked session, another account, lost focus or a
 * new language, and checks how the services that outlive the intro respond. Several tests read the
 * server's log, clearing it first where requests from the start would spoil the count. Running the
 * intro again keeps the same game going, while a restart shows what was stored.
 */
#include "backend/login/user_info_handler.h"
#include "core/prefs/prefs.h"
#include "realtime/owner/network_installer.h"
#include "session/store/init_data_store.h"
#include "standin/lobby/localization_server.h"
#include "support/journey/journey.h"
#include "support/journey/menu_steps.h"

namespace zelmora::test {
namespace {

using core::Scenes;
using localization::GameLocalization;
using standin::Fault;

/// What the run-wide services do after the intro has gone.
class Running : public Journey {
 protected:
  realtime::NetworkInstaller& Network() { return Get<realtime::NetworkInstaller>(); }

  void MakeRefusedCalls(int count) {
    // No call waits for the one before, so their refusals overlap; the 3s afterwards leave room
    // for the login that they set off.
    for (int call = 0; call < count; ++call) Network().Api().GetFriendsListAsync().IgnoreFailure();
    Advance(3s);
  }

  void RunIntroAgain() {
    Get<core::SceneManager>().LoadSceneAsync(Scenes::Intro, true, false);
    // The game is usually at the menu already, so waiting for the menu alone could end before the
    // intro has even begun.
    WaitForScene(Scenes::Intro);
    WaitForScene(Scenes::MainMenu);
  }
};

TEST_F(Running, ParallelRefusalsStartOneLoginWhichRevivesTheSocket) {
  StartToMenu();
  const auto* socket = Network().EventSocketServices();
  Player().RevokeSession();
  Server().Events().Close(Player().Id, "UNAUTHORIZED");
  Advance(3s);
  ASSERT_FALSE(socket->CanUseSocket());

  Server().Log().Clear();
  // The slow login is still under way when the other refusals arrive, which is when a second one
  // could wrongly start.
  Server().Inject("v2/auth/login", Fault::Delay(500ms));
  MakeRefusedCalls(3);
  EXPECT_EQ(Server().Log().Count("v2/auth/login"), 1);
  EXPECT_TRUE(socket->CanUseSocket());
}

TEST_F(Running, ASocketThatWasSentAwayStaysClosedAfterALogin) {
  for (const char* reason : {"DUPLICATE", "FORCE-CLOSE"}) {
    StartToMenu();
    Server().Events().Close(Player().Id, reason);
    Player().RevokeSession();
    // Cleared after the start, whose own login and socket connection would otherwise be counted.
    Server().Log().Clear();
    MakeRefusedCalls(1);
    EXPECT_EQ(Server().Log().Count("auth/login"), 1) << reason;
    EXPECT_EQ(Server().Log().Count("core/ws/event"), 0) << reason;
    Quit();
  }
}

TEST_F(Running, TheSocketFollowsARecoveredAccount) {
  StartToMenu();
  const std::string firstAccount = Player().Id;
  const auto& recovered = Server().Accounts().AddPerson("Sara");
  Server().Accounts().BindDevice(Device().Info().UniqueIdentifier.toStdString(), recovered);
  // With the stored data and the user info gone, the next intro has to learn from the server whose
  // device this is.
  core::Prefs::DeleteAll();
  backend::UserInfoHandler::Instance().Clear();
  RunIntroAgain();

  EXPECT_EQ(Get<session::InitDataStore>().User()->name, u"Sara"_s);
  EXPECT_TRUE(Server().Events().IsConnected(recovered.Id));
  EXPECT_FALSE(Server().Events().IsConnected(firstAccount));
  EXPECT_TRUE(core::Prefs::TrophyLevelsConfig.Exists());
}

TEST_F(Running, ARenewedPushTokenIsSentAtTheNextSignIn) {
  StartToMenu();
  Device().Cloud().RenewPushToken(u"renewed"_s);
  RunIntroAgain();
  EXPECT_EQ(Server().Log().Last("UpdateFCMToken").Body, "renewed");
}

TEST_F(Running, TheLaunchLinkDoesNotOpenTheJoinTabAtTheNextMenu) {
  StartToMenu(u"kesharo://joinroom?AB12"_s);
  DismissPrompts(*this);
  EXPECT_TRUE(IsShown(u"Code"_s));

  RunIntroAgain();
  DismissPrompts(*this);
  EXPECT_FALSE(IsShown(u"Code"_s));
  EXPECT_EQ(core::Prefs::DeepLinkRoomCode.Get(), u""_s);
}

TEST_F(Running, RemindersWaitOnlyWhileThePlayerIsAway) {
  Server().SkewClock(1h);
  StartToMenu();
  // Held by reference, as the checks below follow the list while it fills, empties and fills
  // again.
  const auto& scheduled = Device().Notifications().Scheduled();
  SetFocused(false);
  Advance(1s);
  // A second report of the same loss of focus must leave three reminders, not six.
  Stage::Current().FocusChanged.Dispatch(false);
  ASSERT_EQ(scheduled.size(), 3);
  EXPECT_EQ(scheduled[0].Text, Translate(u"Notification/DailyReward"_s));
  // Rounding absorbs the moments since scheduling: 24h 59min 59.8s still counts as 25h.
  EXPECT_EQ(std::chrono::round<std::chrono::seconds>(scheduled[0].FireTime - Time.UtcNow()), 25h);

  SetFocused(true);
  EXPECT_TRUE(scheduled.empty());
  Stage::Current().Quit();
  EXPECT_EQ(scheduled.size(), 3);
}

TEST_F(Running, AServedTextShowsAlsoAfterARestartWithTheServerOff) {
  Server().Localization().Publish("Fa", 3, {{"Scene/Intro/LoginFailed", "سه"}});
  StartToMenu();
  // A higher version with another text, so that the last check tells the latest stored text from
  // the first one.
  Server().Localization().Publish("Fa", 4, {{"Scene/Intro/LoginFailed", "چهار"}});
  RestartToMenu();

  Server().Inject("", Fault::Cut().Always());
  Restart();
  WaitFor(u"Retry"_s);
  EXPECT_EQ(TextOf(u"Error"_s), u"چهار"_s);
}

TEST_F(Running, EnglishIsStoredTurnsTheLayoutAndIsToldToTheServer) {
  StartToMenu();
  EXPECT_EQ(Server().Log().Last("General/InitData").Body.at("Language"), "persian");
  GameLocalization::SetLanguage(localization::LanguageCode::En);
  RunIntroAgain();
  EXPECT_EQ(Server().Log().Last("General/InitData").Body.at("Language"), "english");
  // Counted since the first start: the second intro must keep the open socket and not connect
  // again.
  EXPECT_EQ(Server().Log().Count("core/ws/event"), 1);

  Restart();
  const QQuickItem* bar = WaitFor(u"Progress"_s)->childItems().front();
  EXPECT_EQ(bar->property("rightToLeft"), false);
  EXPECT_EQ(core::Prefs::Language.Get(), u"En"_s);
}

}  // namespace
}  // namespace zelmora::test
