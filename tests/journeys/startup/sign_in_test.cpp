#include <functional>

#include "core/audio/audio.h"
#include "core/prefs/prefs.h"
#include "core/time/time_handler.h"
#include "platform/audio/audio_manager.h"
#include "session/levels/level_config_handlers.h"
#include "session/store/catalog_handler.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "support/journey/journey.h"
#include "support/journey/menu_steps.h"
#include "ui/text/custom_text.h"

namespace zelmora::test {
namespace {

using core::Scenes;
using standin::Fault;
using standin::JsonValue;
using testing::StartsWith;

class SignIn : public Journey {
 protected:
  int Count(const char* request) { return Server().Log().Count(request); }

  QString ShownLeague() { return WaitFor(u"LeagueButton/Emblem"_s)->property("source").toString(); }

  // The buttons are spliced into the notice as raw text, so the argument must itself be a valid
  // JSON array. Call it before the start, since the notice is met ahead of the clock request and
  // the login.
  void PublishNotice(const std::string& buttons) {
    Server().Content()["ForceUpdates"] = standin::ParseStrictly(
        R"([{"id": 7, "notice_type": 0, "title_persian": "نسخهٔ تازه", "title_english": "New version",
             "message_persian": "نسخهٔ تازهٔ بازی آمده است.", "message_english": "A new version is out.",
             "buttons": )" +
        buttons + "}]");
  }
};

TEST_F(SignIn, AFirstStartGoesStepByStepAndASecondSparesTheLogin) {
  Player().Trophy = 600;
  Start();
  QStringList states;
  // The label exists only once the intro has loaded, so the text watcher is attached from the
  // scene event. Qt drops the connection when the label is destroyed with its scene, and the list
  // is declared outside because it is read after that.
  const auto watching = Stage::Current().SceneLoaded.Listen([&](const QString& scene) {
    if (scene != u"Intro") return;
    auto* state = qobject_cast<ui::CustomText*>(Find(u"State"_s));
    QObject::connect(state, &ui::CustomText::textChanged, [&states, state] { states.append(state->Text()); });
  });
  WaitForScene(Scenes::MainMenu);

  QStringList expected;
  for (const QString& step :
       u"CheckGameVersion Login LoginFinished GetInitData InitDataReceived OpenMenu Welcome"_s.split(u' ')) {
    expected.append(Translate(u"Scene/Intro/"_s + step));
  }
  // The comparison is exact: a step that is skipped, repeated or out of order fails it.
  EXPECT_EQ(states, expected);
  auto requests = Server().Log().Names();
  // The order is pinned for the first seven requests alone; whatever the menu asks for later is
  // left out. Had fewer been sent, the list would be padded with empty names and the match would
  // fail.
  requests.resize(7);
  EXPECT_THAT(requests, testing::ElementsAre("General/Emergency", "General/GetNow", "v2/auth/login", "auth/login",
                                             StartsWith("core/ws/event"), "UpdateFCMToken", "General/InitData"));
  EXPECT_EQ(Server().Log().Last("General/InitData").Body.at("Platform"), "android-Myket");
  EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), Player().Coins);
  EXPECT_EQ(ShownLeague(), u"leagues/league_2"_s);
  EXPECT_EQ(Count("user/SetCampaignStatus"), 1);

  // From here the log holds the second start alone, so the counts and the last InitData body below
  // cannot come from the first one.
  Server().Log().Clear();
  RestartToMenu();
  for (const char* spared : {"v2/auth/login", "auth/login", "UpdateFCMToken", "user/SetCampaignStatus"}) {
    EXPECT_EQ(Count(spared), 0) << spared;
  }
  // A version other than zero tells the server which table the client already holds; zero asks for
  // the whole table.
  for (const char* version : {"Catalogversion", "TrophyLevelVersion", "XpLevelVersion"}) {
    EXPECT_NE(Server().Log().Last("General/InitData").Body.at(version), 0) << version;
  }
  EXPECT_EQ(ShownLeague(), u"leagues/league_2"_s);
}

class SignInLooks : public SignIn, public testing::WithParamInterface<Tongue> {
 protected:
  SignInLooks() { Speak(GetParam()); }
};
ZELMORA_IN_BOTH_LANGUAGES(SignInLooks);

TEST_P(SignInLooks, AMinorUpdateHoldsTheIntroUntilItIsClosed) {
  // A notice's button comes with one title, which the server writes in its player's language.
  const std::string title = GetParam() == Tongue::Persian ? "به‌روزرسانی" : "Update";
  // Behaviour 2 gives a button that closes the notice and lets the start go on; the tests below
  // use 1 for one that leaves it open and 0 for a notice that does not hold the start at all.
  PublishNotice(R"([{"title": ")" + title + R"(", "behaviour": 2, "data": "https://example.com/update"}])");
  Start();
  Advance(20s);
  EXPECT_EQ(TextOf(u"ActionButton"_s), QString::fromStdString(title));
  EXPECT_EQ(TextOf(u"Message"_s),
            GetParam() == Tongue::Persian ? u"نسخهٔ تازهٔ بازی آمده است."_s : u"A new version is out."_s);
  // The clock is the second request of a normal start, so a count of zero shows that the start
  // stands still behind the notice.
  EXPECT_EQ(Count("General/GetNow"), 0);
  ScreenshotEveryShape(u"intro_notice"_s);

  Tap(u"ActionButton"_s);
  WaitForScene(Scenes::MainMenu);
}

TEST_F(SignIn, AForcedUpdateNeverCloses) {
  PublishNotice(R"([{"title": "Ok", "behaviour": 1, "data": "https://example.com/update"}])");
  Start();
  Tap(u"ActionButton"_s);
  PressBack();
  Advance(20s);
  EXPECT_TRUE(IsShown(u"Message"_s));
  EXPECT_EQ(Count("General/GetNow"), 0);
  // One address in the list means that the tap opened the page and the back key opened nothing
  // more.
  EXPECT_EQ(Device().Log().Calls(DeviceService::Urls), QStringList{u"https://example.com/update"_s});
}

TEST_F(SignIn, ANoticeThatOffersNoUpdateStopsNobody) {
  PublishNotice(R"([{"title": "Ok", "behaviour": 0}])");
  StartToMenu();
  EXPECT_EQ(Count("auth/login"), 1);
}

TEST_F(SignIn, TwoQuickTapsOnRetryLogInOnce) {
  Server().Inject("", Fault::Cut().Always());
  Start();
  // The place is taken while the button is in sight, because the first tap may take the button
  // away and the second must still land on the same spot.
  const QPointF retry = PointOf(WaitFor(u"Retry"_s));
  EXPECT_EQ(TextOf(u"Error"_s), Translate(u"Scene/Intro/LoginFailed"_s));
  EXPECT_EQ(TextOf(u"State"_s), u""_s);

  Server().Heal();
  Server().Log().Clear();
  TapAt(retry);
  TapAt(retry);
  WaitForScene(Scenes::MainMenu);
  EXPECT_EQ(Count("auth/login"), 1);
  // Retry resumes at the login and does not go back to the emergency check that opens a start.
  EXPECT_EQ(Count("General/Emergency"), 0);
}

TEST_F(SignIn, APushTokenTheServerDidNotTakeDelaysNobodyAndIsOfferedAgain) {
  const ExpectedWarnings failures(u"FCM process failed"_s);
  const ExpectedWarnings dropped(u"An answer was dropped"_s);
  // The three ways to fail are a refusal, an answer of the wrong shape and no answer. Each fault
  // is used up by one request, so every round injects its own and the last start below meets none.
  for (Fault fault : {Fault::Error("NotSaved"), Fault::Body("[1]"), Fault::Silence()}) {
    Server().Inject("UpdateFCMToken", std::move(fault));
    Server().Log().Clear();
    StartToMenu();
    EXPECT_EQ(Count("UpdateFCMToken"), 1);
    // The flag stays false after a failure, and that is what makes the next start offer the token
    // again.
    EXPECT_FALSE(core::Prefs::IsFCMTokenSentToServer.Get());
    Quit();
  }
  StartToMenu();
  EXPECT_TRUE(core::Prefs::IsFCMTokenSentToServer.Get());
}

TEST_F(SignIn, TheIntroIsSilentForAPlayerWhoMutedTheSound) {
  const auto startHearingTheIntro = [this] {
    Start();
    bool heard = false;
    const auto listening = AudioManager::Current().SoundPlayed.Listen(
        [&](int sound) { heard = heard || sound == static_cast<int>(core::AudioLibrarySounds::IntroSound); });
    WaitForScene(Scenes::MainMenu);
    return heard;
  };
  // The unmuted run comes first to prove that the listener does catch the intro's sound; without
  // it, the silence of the second run would prove nothing.
  EXPECT_TRUE(startHearingTheIntro());
  core::Prefs::IsSoundMute.Set(true);
  Quit();
  EXPECT_FALSE(startHearingTheIntro());
}

TEST_F(SignIn, EveryUnusableInitAnswerOffersARetryOnTheSameSocket) {
  // A refusal's status and what we found wrong in an answer are told in the screen's language; what else the backend
  // client reports comes as it is.
  const auto incomplete = [this] { return Translate(u"Scene/Intro/IncompleteAnswer"_s); };
  // Each fault is paired with the text expected after the heading, or with nullptr where just the
  // heading is checked. The texts are functions so that they are translated when compared, not
  // before the start.
  const std::vector<std::pair<Fault, std::function<QString()>>> faults{
      {Fault::Status(500), [this] { return Translate(u"ServerError/HttpStatus"_s, {500}); }},
      {Fault::Body("{]"), nullptr},
      {Fault::Edit([](JsonValue& answer) { answer.at("User") = nullptr; }), incomplete},
      {Fault::Edit([](JsonValue& answer) { answer.at("XpLevels") = nullptr; }), incomplete},
      {Fault::Edit([](JsonValue& answer) { answer.at("TrophyLeagues").at(0).at("lvl_meta") = "[{"; }), incomplete},
  };
  // The faults queue up on one request: attempt 1 meets the status 500, attempt 5 the broken
  // lvl_meta, and the sixth request gets the true answer.
  for (const auto& [fault, ours] : faults) Server().Inject("General/InitData", fault);
  Start();
  for (int attempt = 1; attempt <= std::ssize(faults); ++attempt) {
    // Both conditions are needed: the count shows that this attempt's request went out, and the
    // button that it has failed. Either alone could be met by a state left from the attempt
    // before.
    ASSERT_TRUE(AdvanceUntil([&] { return Count("General/InitData") == attempt && IsShown(u"Retry"_s); }));
    const QString failed = Translate(u"Scene/Intro/GetInitDataFailed"_s) + u'\n';
    if (const auto& expected = faults[attempt - 1].second) {
      EXPECT_EQ(TextOf(u"Error"_s), failed + expected()) << attempt;
    } else {
      EXPECT_TRUE(TextOf(u"Error"_s).startsWith(failed)) << attempt;
    }
    // An unusable answer stores no league table, even when the fault lies in another part of it.
    EXPECT_FALSE(core::Prefs::TrophyLevelsConfig.Exists());
    Tap(u"Retry"_s);
  }
  WaitForScene(Scenes::MainMenu);
  EXPECT_EQ(Count("core/ws/event"), 1);
}

TEST_F(SignIn, EmptyLevelTablesAreKeptAndAnsweredLikeAbsentOnes) {
  Server().Inject("General/InitData", Fault::Edit([](JsonValue& answer) {
                    answer.at("TrophyLeagues") = standin::JsonArray();
                    answer.at("XpLevels") = standin::JsonArray();
                  }));
  StartToMenu();
  // Stops the test if either table was not stored, since the next lines dereference both.
  ASSERT_TRUE(core::Prefs::TrophyLevelsConfig.Get() && core::Prefs::XpLevelsConfig.Get());
  EXPECT_TRUE(core::Prefs::TrophyLevelsConfig.Get()->empty());
  EXPECT_TRUE(core::Prefs::XpLevelsConfig.Get()->empty());
  EXPECT_EQ(session::TrophyLevelConfigHandler::GetLeagueLevelBaseOnTrophy(Player().Trophy), 0);
  EXPECT_EQ(session::XpLevelConfigHandler::GetShownChipCap(1), 0);
  DismissPrompts(*this);
  EXPECT_TRUE(IsShown(u"LeagueButton"_s));

  // A stored empty table has no version, so the next start asks for the whole table again.
  RestartToMenu();
  EXPECT_EQ(Server().Log().Last("General/InitData").Body.at("TrophyLevelVersion"), 0);
  EXPECT_EQ(Server().Log().Last("General/InitData").Body.at("XpLevelVersion"), 0);
  EXPECT_FALSE(core::Prefs::TrophyLevelsConfig.Get()->empty());
}

TEST_F(SignIn, ABackendThatRefusesEverythingIsLeftInPeace) {
  const ExpectedWarnings refusals(u"Log in Failed"_s);
  for (const char* target : {"General/", "auth/login"}) Server().Inject(target, Fault::Status(401).Always());
  Start();
  WaitFor(u"Retry"_s);
  // Nobody taps Retry in this time, so the limits below catch a client that keeps asking by
  // itself.
  Advance(30s);
  EXPECT_LE(Count("auth/login"), 2);
  EXPECT_LE(Count(""), 6);
}

TEST_F(SignIn, TheServersTimeOutlastsAFailedRefresh) {
  // How far the game's idea of server time runs ahead of the test's clock, rounded so that a
  // fraction of a second does not count: 89.7s reads as 90s.
  const auto lead = [&] {
    return std::chrono::round<std::chrono::seconds>(core::TimeHandler::UtcNow() - Time.UtcNow());
  };
  Server().SkewClock(90s);
  StartToMenu();
  EXPECT_EQ(lead(), 90s);

  Server().SkewClock(5s);
  // The fault serves one refresh. The lead therefore stays at 90s after the failure and falls to
  // 5s once a later refresh succeeds.
  Server().Inject("General/GetNow", Fault::Status(500));
  SetFocused(false);
  EXPECT_EQ(lead(), 90s);
  SetFocused(true);
  EXPECT_EQ(lead(), 5s);
}

TEST_F(SignIn, GarbageInEveryPreferenceStillOpensTheMenu) {
  StartToMenu();
  const int items = static_cast<int>(session::CatalogHandler::CurrentCatalog()->notCoinPackages.size());
  // Adds names that the first start may not have stored yet. The two literals are joined before
  // the split, so the space that ends the first keeps SeenInboxIDs apart from the name after it.
  const QStringList keys =
      PreferenceStore::Current().Keys() +
      u"RegionData RecoverRoomData SinglePlayerRecoverRoomData SeenNewsIDs SeenInboxIDs "
      "SeenOneTimeNoticeIDs ShownPromotionIDs WinStrikes SoundIsMute LinkEmailResendTime"_s.split(u' ');
  // Text cut off in the middle, valid JSON of an unlikely shape, and a bare null.
  for (const QString& garbage : {u"{\"Region\": ["_s, u"[[1]]"_s, u"null"_s}) {
    for (const QString& key : keys) PreferenceStore::Current().SetString(key, garbage);
    RestartToMenu();
    DismissPrompts(*this);
    EXPECT_TRUE(IsShown(u"LeagueButton"_s));
    EXPECT_EQ(std::ssize(session::CatalogHandler::CurrentCatalog()->notCoinPackages), items);
  }
}

TEST_F(SignIn, AStoredLevelTableWithBrokenMetaIsFetchedAnew) {
  StartToMenu();
  // Works on a copy, so the table that the running game shares through its pointer is not changed
  // underneath it.
  auto leagues = *core::Prefs::TrophyLevelsConfig.Get();
  leagues.back().lvl_meta = u"[{"_s;
  core::Prefs::TrophyLevelsConfig.Set(std::make_shared<decltype(leagues)>(leagues));

  RestartToMenu();
  EXPECT_EQ(Server().Log().Last("General/InitData").Body.at("TrophyLevelVersion"), 0);
  // The other table is intact and keeps its version: one broken table does not cost the player
  // both.
  EXPECT_NE(Server().Log().Last("General/InitData").Body.at("XpLevelVersion"), 0);
}

TEST_F(SignIn, AStoredSessionThatTheServerHasForgottenStillLeadsToTheMenu) {
  StartToMenu();
  Quit();
  Player().RevokeSession();

  Start();
  // Either outcome is accepted: the game may sign in anew by itself, or offer a Retry that does
  // so.
  ASSERT_TRUE(AdvanceUntil([&] { return IsIn(Scenes::MainMenu) || IsShown(u"Retry"_s); })) << TextOf().toStdString();
  if (!IsIn(Scenes::MainMenu)) Tap(u"Retry"_s);
  WaitForScene(Scenes::MainMenu);
  EXPECT_TRUE(Server().Events().IsConnected(Player().Id));
}

TEST_F(SignIn, QuittingWhileAnyStepWaitsHarmsNoLaterStart) {
  for (const char* step : {"General/Emergency", "General/GetNow", "v2/auth/login", "auth/login", "core/ws/event",
                           "UpdateFCMToken", "General/InitData", "localization/"}) {
    Server().Inject(step, Fault::Silence());
    Start();
    Advance(3s);
    // Even the push token holds the intro this long, though a start with that request left
    // unanswered does reach the menu later.
    EXPECT_TRUE(IsIn(Scenes::Intro)) << step;
    Quit();
  }
  StartToMenu();
  EXPECT_EQ(Get<session::InitDataStore>().User()->user_id.toStdString(), Player().Id);
}

TEST_F(SignIn, TheMenuNeedNotWaitForThePackages) {
  Server().Inject("GetStorePackages", Fault::Silence());
  Start();
  WaitForScene(Scenes::MainMenu, 5s);
  EXPECT_EQ(session::InitDataStore::GetIconWithId(103), u"avatar_3"_s);

  DismissPrompts(*this);
  // Gives the unanswered package request time to run on behind the menu, which must stay usable.
  Advance(15s);
  EXPECT_TRUE(IsShown(u"LeagueButton"_s));
}

}  // namespace
}  // namespace zelmora::test
