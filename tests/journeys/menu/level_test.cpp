#include "journeys/gofish/go_fish_journey.h"
#include "localization/numbers/number_texts.h"
#include "menu/shell/pages_manager.h"
#include "menu_journey.h"
#include "records/celebration.h"
#include "standin/shop/shop.h"
#include "ui/avatars/avatar_view.h"
#include "ui/currency/splash.h"
#include "ui/text/custom_text.h"

namespace zelmora::test {
namespace {

constexpr int XpBelowLevelTwo = 45;

/// Back from a match that took the player from level 1 to level 2, and so to a level-up celebration: until the
/// celebration is on the screen the XP bar shows level 1 and its range of 50 points, and from then on level 2 and its
/// range of 100.
void ExpectTheLevelToWaitForItsCelebration(MenuJourney& journey) {
  auto& dialogs = journey.Get<ui::IDialogManager>();
  bool celebrated = false;
  for (int frame = 0; frame < 600 && !celebrated; ++frame) {
    journey.Advance(33ms);
    const QQuickItem* level = journey.Find(u"XpBar/Level"_s);
    if (!level) continue;
    celebrated = dialogs.IsDialogShowing(ui::DialogType::Celebration);
    const QString range = celebrated ? u"100"_s : u"50"_s;
    ASSERT_EQ(level->property("text").toString(), celebrated ? u"2"_s : u"1"_s)
        << "Frame " << frame << (celebrated ? " celebrates" : " has no celebration yet");
    ASSERT_TRUE(journey.TextOf(u"XpBar/Progress"_s).endsWith(u"/ "_s + range + QChar(0x2069)))
        << "Frame " << frame << " shows " << journey.TextOf(u"XpBar/Progress"_s).toStdString();
  }
  ASSERT_TRUE(celebrated);
  journey.Tap(u"Celebration/Claim"_s);
  journey.Advance(3s);
  EXPECT_EQ(journey.Find(u"XpBar/Level"_s)->property("text").toString(), u"2"_s);
  const int intoLevelTwo = journey.Get<session::Wallet>().XpLevel().UserCurrentAmount.value_or(0) - 50;
  EXPECT_EQ(journey.TextOf(u"XpBar/Progress"_s), localization::OutOf(QString::number(intoLevelTwo), u"100"_s));
}

class LevelReachedInHokm : public MenuJourney {
 protected:
  LevelReachedInHokm() {
    Player().Xp = XpBelowLevelTwo;
    Server().Content()["Milestones"].at("IsActive") = true;
    PostponeDailyReward(*this);
  }
};

/// Back from a match whose level-up waits to be celebrated, with the dialog that is to keep the screen open by then:
/// for the next few seconds the celebration never takes its place, and once it is closed the celebration comes.
void ExpectTheCelebrationToWaitFor(MenuJourney& journey, ui::DialogType kept) {
  auto& dialogs = journey.Get<ui::IDialogManager>();
  ASSERT_TRUE(dialogs.IsDialogShowing(kept));
  for (int frame = 0; frame < 120; ++frame) {
    journey.Advance(33ms);
    ASSERT_TRUE(dialogs.IsDialogShowing(kept)) << "Frame " << frame << " takes the dialog away.";
  }
  dialogs.CloseDialog(kept);
  EXPECT_TRUE(journey.AdvanceUntil([&] { return dialogs.IsDialogShowing(ui::DialogType::Celebration); }, 5s));
}

class LevelReachedInGoFish : public GoFishTableOf<MenuJourney> {
 protected:
  LevelReachedInGoFish() {
    Player().Xp = XpBelowLevelTwo;
    Server().Content()["Milestones"].at("IsActive") = true;
    PostponeDailyReward(*this);
  }
};

TEST_F(LevelReachedInHokm, IsShownOnceItsCelebrationSaysSo) {
  WinAMatchOfOneTrick();
  ExpectTheLevelToWaitForItsCelebration(*this);
}

TEST_F(LevelReachedInGoFish, IsShownOnceItsCelebrationSaysSo) {
  SitDown();
  PlayGoFishByTaps(*this);
  Advance(4s);
  Tap(u"EndGameDialog/Continue"_s);
  ExpectTheLevelToWaitForItsCelebration(*this);
}

// The league reached in the same match stands before the level in the celebration. Its claim fails, and the failure's
// message takes the celebration's place, so that no page of it comes again in this visit: from then on the bar and
// the avatar show the level reached.
TEST_F(LevelReachedInHokm, IsShownWhenTheCelebrationBeforeItEndsInAFailedClaim) {
  const boost::json::object rankUp{
      {"celebrationReason", static_cast<int>(records::CelebrationReasonType::RankUp)},
      {"celebrateType", static_cast<int>(records::CelebrationType::Consumable)},
      {"tittle", "Server/Celebration/RankUp"},
      {"prizeGroupId", 900},
      {"celebrateMetas", boost::json::array{{{"prizeType", 0}, {"icon", "Coin"}, {"amount", 40}}}}};
  WinAMatchOfOneTrick([&] { Server().Shop().Celebrate(Player(), rankUp); });
  auto& dialogs = Get<ui::IDialogManager>();
  ASSERT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(ui::DialogType::Celebration); }, 20s));
  const auto shownLevel = [&] {
    return std::pair{
        Find(u"XpBar/Level"_s)->property("text").toString(),
        Find(u"ProfileButton"_s)->findChild<ui::AvatarView*>()->property("levelText").value<ui::CustomText*>()->Text()};
  };
  EXPECT_EQ(shownLevel(), std::pair(u"1"_s, u"1"_s)) << "The league's page comes first.";

  Server().Inject("ClaimCelebrationByGroupId", standin::Fault::Error("Busy"));
  Tap(u"Celebration/Claim"_s);
  ASSERT_TRUE(AdvanceUntil([&] { return !dialogs.IsDialogShowing(ui::DialogType::Celebration); }, 5s));
  EXPECT_TRUE(ShowsText(Translate(u"ServerError/Payment/RequestIsNotValid"_s)));
  EXPECT_EQ(shownLevel(), std::pair(u"2"_s, u"2"_s));
  Tap(u"CloseButton"_s);
  Advance(3s);
  EXPECT_FALSE(dialogs.IsDialogShowing(ui::DialogType::Celebration));
  EXPECT_EQ(shownLevel(), std::pair(u"2"_s, u"2"_s));
  EXPECT_TRUE(TextOf(u"XpBar/Progress"_s).endsWith(u"/ 100"_s + QChar(0x2069)))
      << TextOf(u"XpBar/Progress"_s).toStdString();
}

// The settings that the player opens once the gains have landed, in the celebration's own wait, stay theirs.
TEST_F(LevelReachedInHokm, WaitsForTheSettingsOpenedBeforeItCame) {
  WinAMatchOfOneTrick();
  ASSERT_TRUE(AdvanceUntil(
      [&] { return !Find<ui::Splash>() && Counter(u"Header/Coins"_s) == Balance(session::CurrencyType::Coin); }));
  Tap(u"HeaderBackButton"_s);
  OpenFromSettingsMenu(u"Settings"_s);
  ExpectTheCelebrationToWaitFor(*this, ui::DialogType::Setting);
}

// The daily reminder that opens once the gains have landed is read to its end; the celebration comes after it.
TEST_F(LevelReachedInHokm, ComesAfterTheDailyReminder) {
  Server().Shop().Rewards().StateOf(Player()).NextDailyReward = Server().Now();
  WinAMatchOfOneTrick();
  ASSERT_TRUE(
      AdvanceUntil([&] { return Get<ui::IDialogManager>().IsDialogShowing(ui::DialogType::DailyRewardNotify); }, 20s));
  ExpectTheCelebrationToWaitFor(*this, ui::DialogType::DailyRewardNotify);
}

// The daily cards that the reminder leads to are the player's own page: the celebration waits until they are back on
// the lobby, and comes there.
TEST_F(LevelReachedInHokm, WaitsOnTheDailyCardsThatTheReminderLeadsTo) {
  Server().Shop().Rewards().StateOf(Player()).NextDailyReward = Server().Now();
  WinAMatchOfOneTrick();
  auto& dialogs = Get<ui::IDialogManager>();
  ASSERT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(ui::DialogType::DailyRewardNotify); }, 20s));
  Tap(u"LetsGo"_s);
  for (int frame = 0; frame < 150; ++frame) {
    Advance(33ms);
    ASSERT_FALSE(dialogs.IsDialogOpen(ui::DialogType::Celebration)) << "Frame " << frame << " covers the daily cards.";
  }
  ASSERT_TRUE(IsShown(u"DailyOverlay/Info"_s));
  Tap(u"CloseOverlay"_s);
  EXPECT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(ui::DialogType::Celebration); }, 5s));
  EXPECT_TRUE(Get<menu::PagesManager>().IsHomeBare());
}

}  // namespace
}  // namespace zelmora::test
