/*
 * Walks through the lobby's dialogs: the prompts that queue up on arrival, the rating with its
 * feedback, quitting, settings, tutorial and support. The tests tap what is on the screen and then
 * check the requests that the server logged, the stored preferences and the dialog that shows.
 * Where order or overlap matters they go frame by frame, since the final state would not betray a
 * dialog that came up for a moment too early.
 */
#include <QUrl>

#include "backend/login/user_info_handler.h"
#include "localization/game_localization.h"
#include "menu/scene/menu_prompts.h"
#include "menu_journey.h"
#include "platform/audio/audio_manager.h"
#include "support/journey/frames.h"
#include "support/journey/menu_steps.h"
#include "ui/currency/splash.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/page.h"

namespace zelmora::test {
namespace {

using core::Scenes;

class MenuDialogs : public MenuJourney {
 protected:
  /// Comes back to the menu as from a won match, which is when a rating is asked for.
  void ReturnFromAWin(int streak = 3) {
    // Set before the scene loads, so that the menu finds the streak when it decides on its
    // prompts. A streak of 2 brings no rating and one of 3 does.
    core::Prefs::WinStrikes.Set(streak);
    Get<core::SceneManager>().SetMainMenuPrerequisite(true, 0, 0, 0, FirstRoom, 0);
    Await(Get<core::SceneManager>().LoadSceneAsync(Scenes::MainMenu, true, true));
    // Gives the menu time to raise its prompts. The loop below closes those that lie over the
    // rating, and it also ends when nothing closable is left, so a test can go on to check that no
    // rating came.
    Advance(100ms);
    while (!IsShown(u"RateUs"_s) && IsShown(u"CloseMark"_s)) Tap(u"CloseMark"_s);
  }

  // A wrong count is reported but does not stop the test, and the body returned is that of the
  // last request.
  boost::json::value TheOnlyRating() {
    EXPECT_EQ(Requests("user/SetRateUs"), 1);
    return Server().Log().Last("user/SetRateUs").Body;
  }

  // Repeats a return that would normally bring the rating, so its absence shows that the earlier
  // answer was remembered.
  void ExpectNeverAskedAgain() {
    Settle();
    ReturnFromAWin();
    EXPECT_FALSE(IsShown(u"RateUs"_s));
  }

  // Call it only after a link has been opened, as constLast needs a list that is not empty.
  QString LastOpenedUrl() { return Device().Log().Calls(DeviceService::Urls).constLast(); }
};

TEST_F(MenuDialogs, ThreeNoticesAPromotionAndTheDailyRewardAreAllSeen) {
  AddPopup(11, "First");
  AddPopup(12, "Second", 1);
  AddPopup(13, "Third");
  AddPopup(14, "Update", 0, {{{"title", "Get it"}, {"behaviour", 2}, {"data", "https://example.org"}}});
  StartToMenu();
  using enum ui::DialogType;
  for (const auto prompt : {DailyRewardNotify, LimitedTimeOfferPromotion}) {
    ASSERT_TRUE(AdvanceUntil([&] { return Get<ui::IDialogManager>().IsDialogShowing(prompt); }, 5s));
    Tap(u"CloseMark"_s);
  }
  // The notices come off in the reverse of the order in which they were added.
  for (const QString& message : {u"Third"_s, u"Second"_s, u"First"_s}) {
    EXPECT_EQ(TextOf(u"MessageArea"_s), message);
    Tap(u"CloseButton"_s);
  }
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
  EXPECT_EQ(core::Prefs::ShownPromotionIDs.Get(), u"2");

  RestartToMenu();
  // A single prompt has to be closed this time, because the promotion was stored as shown. Of the
  // three notices just the second one comes back.
  Tap(u"CloseMark"_s);
  EXPECT_EQ(TextOf(u"MessageArea"_s), u"Second");
  Tap(u"CloseButton"_s);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
}

TEST_F(MenuDialogs, TheDailyRewardReminderIsOverHoweverItGoes) {
  StartToMenu();
  using enum ui::DialogType;
  auto& dialogs = Get<ui::IDialogManager>();
  for (const bool cleared : {false, true}) {
    // The task is kept to see when it ends. It must finish whether the reminder is closed by
    // itself or swept away with the others, or whoever awaits it would be stuck.
    const Task<> reminded = Get<menu::MenuPrompts>().RemindOfDailyReward();
    ASSERT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(DailyRewardNotify); }, 5s));
    // Accepting the promotion clears every dialog away.
    cleared ? dialogs.ClearDialogs() : dialogs.CloseDialog(DailyRewardNotify);
    Advance(100ms);
    EXPECT_TRUE(reminded.IsDone()) << "cleared: " << cleared;
  }
}

// The offer that waits beneath the daily reminder is for the lobby: the daily cards that the player goes to from the
// reminder stay clear of it, and it comes back once the player is back.
TEST_F(MenuDialogs, AnOfferBeneathTheReminderWaitsUntilThePlayerIsBackFromTheDailyCards) {
  StartToMenu();
  using enum ui::DialogType;
  auto& dialogs = Get<ui::IDialogManager>();
  ASSERT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(DailyRewardNotify); }, 5s));
  // Open is not the same as showing: the offer is already in the stack here, but the reminder lies
  // over it.
  ASSERT_TRUE(dialogs.IsDialogOpen(LimitedTimeOfferPromotion));
  Tap(u"LetsGo"_s);
  // 90 frames of 33 ms cover about three seconds, ample time for the waiting offer to turn up over
  // the cards if it were not held back.
  for (int frame = 0; frame < 90; ++frame) {
    Advance(33ms);
    ASSERT_EQ(Find<ui::Dialog>(), nullptr) << "Frame " << frame << " covers the daily cards.";
  }
  ASSERT_TRUE(IsShown(u"DailyOverlay/Info"_s));
  Tap(u"CloseOverlay"_s);
  EXPECT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(LimitedTimeOfferPromotion); }, 2s));
  Tap(u"CloseMark"_s);
  Advance(1s);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
}

// Nor does it come over the page that the player goes on to from the daily cards: only over the bare lobby.
TEST_F(MenuDialogs, AnOfferHeldForTheLobbyWaitsThroughEveryPageThePlayerGoesOnTo) {
  StartToMenu();
  using enum ui::DialogType;
  auto& dialogs = Get<ui::IDialogManager>();
  ASSERT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(DailyRewardNotify); }, 5s));
  Tap(u"LetsGo"_s);
  Tap(u"Header/Coins/ShopButton"_s);
  for (int frame = 0; frame < 90; ++frame) {
    Advance(33ms);
    ASSERT_EQ(Find<ui::Dialog>(), nullptr) << "Frame " << frame << " covers the shop.";
  }
  // Proves that the frames above were spent on the shop, so that the lack of a dialog was not just
  // that of a page that failed to open.
  ASSERT_TRUE(Get<ui::IPagesManager>().GetPage(ui::PageType::Shop)->IsActive());
  Tap(u"Footer/HomeTab"_s);
  EXPECT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(LimitedTimeOfferPromotion); }, 2s));
}

// A prompt that waited for the lobby looks again at whether it is due: the gift taken on the daily cards meanwhile is
// not reminded of, and of two asks for the offer (each end of the celebrations asks) only the first offers it.
TEST_F(MenuDialogs, APromptThatWaitedForTheLobbyShowsOnlyWhatIsStillDue) {
  StartToMenu();
  DismissPrompts(*this);
  // Dismissing the prompts has marked the offer as shown. Clearing the mark makes it due again, as
  // otherwise none of the asks below would bring it.
  core::Prefs::ShownPromotionIDs.Set({});
  Tap(u"DailyRewardButton"_s);
  auto& prompts = Get<menu::MenuPrompts>();
  // All three are asked for while the daily cards are up, so they have to wait. What is due must
  // be judged after the wait, because the gift is taken in between.
  const std::vector<Task<>> waiting{prompts.RemindOfDailyReward(), prompts.ShowShopPromotion(),
                                    prompts.ShowShopPromotion()};
  // Turns cards until the claim reaches the server or no back is left, and the assertion after the
  // loop tells the two apart. The backs are looked up anew each time, since a turned card no
  // longer shows one.
  while (Requests("Meta/ConsumeDayliReward") == 0 && IsShown(u"Card/Back"_s)) {
    Tap(FindAll(u"Card/Back"_s).front());
    Advance(500ms);
  }
  ASSERT_EQ(Requests("Meta/ConsumeDayliReward"), 1);
  Advance(3s);
  ASSERT_EQ(Find<ui::Dialog>(), nullptr);
  Tap(u"CloseOverlay"_s);

  using enum ui::DialogType;
  auto& dialogs = Get<ui::IDialogManager>();
  ASSERT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(LimitedTimeOfferPromotion); }, 5s));
  // Each ask is over by the time the offer shows, including the reminder and the second ask, which
  // had nothing left to show.
  for (const auto& prompt : waiting) EXPECT_TRUE(prompt.IsDone());
  EXPECT_FALSE(dialogs.IsDialogOpen(DailyRewardNotify));
  Tap(u"CloseMark"_s);
  Advance(1s);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr) << "A second offer or a reminder was waiting beneath the first.";
}

TEST_F(MenuDialogs, APoppingDialogKeepsItsCloseMarkOnTheScreen) {
  StartToMenu();
  auto& dialogs = Get<ui::IDialogManager>();
  ASSERT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(ui::DialogType::DailyRewardNotify); }, 5s));
  // Closed and asked for again, so that the dialog's entrance can be watched from its first frame.
  dialogs.CloseDialog(ui::DialogType::DailyRewardNotify);
  Advance(100ms);
  const Task<> reminded = Get<menu::MenuPrompts>().RemindOfDailyReward();
  const QRectF screen(QPointF(), Phone);
  for (int frame = 0; frame < 20; ++frame) {
    Advance(16ms);
    if (auto* mark = Find(u"DailyReminder/CloseMark"_s)) {
      const QRectF drawn = DrawnRect(mark);
      // The mark may be missing or have no size in the first frames, and both are accepted. The
      // check after the loop makes sure that it did appear in the end.
      EXPECT_TRUE(drawn.isEmpty() || screen.contains(drawn)) << "frame " << frame << ": right edge " << drawn.right();
    }
  }
  EXPECT_TRUE(IsShown(u"DailyReminder/CloseMark"_s));
}

TEST_F(MenuDialogs, FiveStarsOpenTheStoreAndThanksFollowTheReturn) {
  StartAtHome(*this);
  ReturnFromAWin(2);
  EXPECT_FALSE(IsShown(u"RateUs"_s));
  ReturnFromAWin();
  // Submitted before a star is chosen. The single rating counted further down shows that this tap
  // sends nothing.
  Tap(u"RateUs/Submit"_s);
  Tap(u"RateUs/Star5"_s);
  Tap(u"RateUs/Submit"_s);
  EXPECT_THAT(LastOpenedUrl().toStdString(), testing::HasSubstr(Settings.packageName.toStdString()));
  // Losing and regaining the focus plays the player's trip to the store and back, which the thanks
  // wait for.
  SetFocused(false);
  SetFocused(true);
  EXPECT_TRUE(Shows(u"Dialog/RateUs/ThankYouMessage"_s));
  EXPECT_EQ(TheOnlyRating(), boost::json::parse(R"({"RateUsResult": 1, "StarCount": 5, "Message": null})"));
  ExpectNeverAskedAgain();
}

TEST_F(MenuDialogs, FewerStarsAskForFeedbackWhichIsSentOnce) {
  StartAtHome(*this);
  ReturnFromAWin();
  // The later choice replaces the earlier one, so three stars are sent and the way leads to the
  // feedback dialog instead of the store.
  Tap(u"RateUs/Star5"_s);
  Tap(u"RateUs/Star3"_s);
  Tap(u"RateUs/Submit"_s);
  Tap(u"Feedback/Text"_s);
  Type(u"More rooms"_s);
  Tap(u"Feedback/Confirm"_s);
  EXPECT_TRUE(Shows(u"Dialog/UserFeedback/ThankYouMessage"_s));
  EXPECT_EQ(TheOnlyRating(), boost::json::parse(R"({"RateUsResult": 1, "StarCount": 3, "Message": "More rooms"})"));
  ExpectNeverAskedAgain();
}

TEST_F(MenuDialogs, AClosedFeedbackDialogStillSendsItsStars) {
  StartAtHome(*this);
  ReturnFromAWin();
  Tap(u"RateUs/Star1"_s);
  Tap(u"RateUs/Submit"_s);
  Tap(u"Feedback/CloseMark"_s);
  // Closing the feedback sends an empty message, whereas five stars, which skip that dialog, send
  // null.
  EXPECT_EQ(TheOnlyRating(), boost::json::parse(R"({"RateUsResult": 1, "StarCount": 1, "Message": ""})"));
}

TEST_F(MenuDialogs, ClosingTheRatingAsksAgainAndNeverDoesNot) {
  StartAtHome(*this);
  ReturnFromAWin();
  Tap(u"RateUs/CloseMark"_s);
  // A closed rating is reported with the result 2 and may come again, unlike the submitted ones,
  // which carry 1.
  EXPECT_EQ(TheOnlyRating().at("RateUsResult"), 2);
  ReturnFromAWin();
  Tap(u"RateUs/Never"_s);
  ExpectNeverAskedAgain();
}

TEST_F(MenuDialogs, TheBackKeyOpensAndClosesTheQuitDialog) {
  StartAtHome(*this);
  // Each press toggles the dialog. The third one leaves it open for the tap on Yes.
  for (const bool shown : {true, false, true}) {
    PressBack();
    Advance(300ms);
    EXPECT_EQ(IsShown(u"CloseGame"_s), shown);
  }
  Tap(u"CloseGame/Yes"_s);
  EXPECT_TRUE(Stage::Current().HasQuit());
}

// The last level prize's claim closes its page, and the rating that may follow waits until its coins have landed.
TEST_F(MenuDialogs, TheRatingAfterALevelPrizeWaitsForItsCoins) {
  // Awarded before the start, so that the prize is already waiting when the lobby opens.
  AwardLevelPrize(2, 100);
  StartAtHome(*this);
  Tap(u"LevelPrize"_s);
  Tap(u"XpOverlay/Claim"_s);
  int flying = 0;
  const auto look = [&](const QImage& /*frame*/, int number) {
    // Coins count as landed when no splash is left and the header has caught up with the wallet.
    // Either sign alone could come too early, as the wallet may hold the new sum while the header
    // still shows the old one.
    if (!Find<ui::Splash>() && Counter(u"Header/Coins"_s) == Balance(session::CurrencyType::Coin)) return;
    ++flying;
    EXPECT_FALSE(IsShown(u"RateUs"_s)) << "Frame " << number << " asks for a rating over the coins in flight.";
  };
  ASSERT_TRUE(WatchFrames(*this, [&] { return IsShown(u"RateUs"_s); }, look));
  EXPECT_GT(flying, 10);
  EXPECT_EQ(Counter(u"Header/Coins"_s), Balance(session::CurrencyType::Coin));
}

TEST_F(MenuDialogs, AnotherLanguageKeepsTheLobbyVeiledUntilTheIntroTakesOver) {
  StartAtHome(*this);
  // Taken before the settings open, so that the limit of half this lightness refers to the bare
  // lobby.
  const double lit = FooterLightness(Grab());
  OpenFromSettingsMenu(u"Settings"_s);
  Tap(u"Language/Switch"_s);
  Tap(u"Setting/Accept"_s);
  int frames = 0;
  const auto look = [&](const QImage& frame, int number) {
    ++frames;
    EXPECT_LT(FooterLightness(frame), lit / 2) << "Frame " << number << " shows the lobby bare.";
  };
  ASSERT_TRUE(WatchFrames(*this, [&] { return IsIn(Scenes::Intro); }, look));
  EXPECT_GT(frames, 0);
  WaitForScene(Scenes::MainMenu);
}

TEST_F(MenuDialogs, MutingActsAtOnceAndAnotherLanguageRestartsThroughTheIntro) {
  StartAtHome(*this);
  OpenFromSettingsMenu(u"Settings"_s);
  Tap(u"Music/Switch"_s);
  EXPECT_TRUE(AudioManager::Current().MusicMuted());
  EXPECT_FALSE(AudioManager::Current().SoundMuted());
  Tap(u"Sound/Switch"_s);
  EXPECT_TRUE(AudioManager::Current().SoundMuted());
  EXPECT_TRUE(core::Prefs::IsSoundMute.Get());
  Tap(u"Sound/Switch"_s);
  EXPECT_FALSE(AudioManager::Current().SoundMuted());
  // Off, on and off again: the sound ends up muted, which the checks after the restart rely on.
  Tap(u"Sound/Switch"_s);
  // Two switches bring the language back to where it was, so accepting must not restart the game.
  // The second visit to the settings switches once and does.
  Tap(u"Language/Switch"_s);
  Tap(u"Language/Switch"_s);
  Tap(u"Setting/Accept"_s);
  Advance(1s);
  EXPECT_TRUE(IsIn(Scenes::MainMenu));

  OpenFromSettingsMenu(u"Settings"_s);
  Tap(u"Language/Switch"_s);
  Tap(u"Setting/Accept"_s);
  WaitForScene(Scenes::Intro);
  WaitForScene(Scenes::MainMenu);
  DismissPrompts(*this);
  OpenFromSettingsMenu(u"News"_s);
  // A news title in Persian shows that the new language has reached the content as well, and the
  // checks below that both mutes outlived the restart.
  EXPECT_TRUE(ShowsText(u"عیدی نوروز"_s));
  EXPECT_TRUE(core::Prefs::IsMusicMute.Get());
  EXPECT_TRUE(core::Prefs::IsSoundMute.Get());
  EXPECT_TRUE(AudioManager::Current().SoundMuted());
}

TEST_F(MenuDialogs, TheNewLanguageIsFirstSeenOnTheIntro) {
  StartAtHome(*this);
  OpenFromSettingsMenu(u"Settings"_s);
  Tap(u"Language/Switch"_s);
  Tap(u"Setting/Accept"_s);
  int menuFramesInPersian = 0;
  // The condition also does the counting, as it runs at each step of the wait. It looks for
  // moments in which the language has already changed while the menu's header is still on the
  // screen.
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        const bool persian = localization::GameLocalization::CurrentLanguage() == localization::LanguageCode::Fa;
        if (persian && IsShown(u"HeaderSettingsButton"_s)) ++menuFramesInPersian;
        return IsIn(Scenes::Intro) && persian;
      },
      5s));
  EXPECT_EQ(menuFramesInPersian, 0);
  WaitForScene(Scenes::MainMenu);
}

TEST_F(MenuDialogs, TheTutorialFromTheSettingsStoresItsProgressButReportsNoPages) {
  StartAtHome(*this);
  OpenFromSettingsMenu(u"Tutorial"_s);
  while (!IsShown(u"TutorialDialog/Finish"_s)) Tap(u"TutorialDialog/Next"_s);
  Tap(u"TutorialDialog/Finish"_s);
  EXPECT_FALSE(IsShown(u"TutorialDialog"_s));
  // The progress reaches the server although no page is reported, so the two are sent separately.
  EXPECT_EQ(Player().TutorialStep, 8);
  EXPECT_EQ(Requests("LogTutorialAnalytic"), 0);
}

TEST_F(MenuDialogs, SupportPreparesAMailAndWipesOnTheTenthPress) {
  // The ampersand and the space have to be escaped, giving A%26B%20c. A bare ampersand would end
  // the subject and start another field of the mail link.
  Player().Name = "A&B c";
  StartAtHome(*this);
  OpenFromSettingsMenu(u"Support"_s);
  Tap(u"SupportDialog/Email"_s);
  EXPECT_THAT(LastOpenedUrl().toStdString(), testing::HasSubstr("mailto:support@kesharo.example?subject=A%26B%20c-" +
                                                                Player().Id + "-Kesharo-Myket-"));
  Tap(u"SupportDialog/Channel"_s);
  EXPECT_EQ(LastOpenedUrl(), Settings.supportChannelUrl);

  core::Prefs::WinStrikes.Set(2);
  for (int press = 1; press <= 10; ++press) {
    // Looked at before each tap: at the tenth round nine taps have been made and the preference
    // must still be there. The tenth tap then wipes it together with the stored user file.
    EXPECT_TRUE(core::Prefs::WinStrikes.Exists()) << press;
    Tap(u"SupportDialog/Wipe"_s);
  }
  EXPECT_FALSE(core::Prefs::WinStrikes.Exists());
  EXPECT_FALSE(QFile::exists(backend::UserInfoHandler::GetPath()));
  EXPECT_TRUE(IsShown(u"CloseGame"_s));
}

}  // namespace

}  // namespace zelmora::test
