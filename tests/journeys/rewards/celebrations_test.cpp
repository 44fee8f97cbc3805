#include <numbers>

#include "core/prefs/prefs.h"
#include "journeys/rewards/rewards_journey.h"
#include "localization/numbers/number_texts.h"
#include "platform/art/plate.h"
#include "platform/particles/particles.h"
#include "shop/celebrations/celebration_handler.h"
#include "shop/celebrations/reward_dialog.h"
#include "standin/matchmaking/matchmaker.h"
#include "standin/room/rooms.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::test {
namespace {

using records::CelebrationPrizeType;
using records::CelebrationReasonType;
using testing::ElementsAre;

// Serves both to count the claims sent and to inject faults into their answers, so a wrong name
// would leave the faults without effect.
const std::string ClaimCall = "ClaimCelebrationByGroupId";
// What the first of the stand-in's races pays its winner.
constexpr int SilkRoadRallyPrize = 300;

// The amount stays null for items that are not counted, such as avatars, rooms and decks.
JsonObject Prize(CelebrationPrizeType type, const std::string& icon, const standin::JsonValue& amount = nullptr) {
  return {{"prizeType", static_cast<int>(type)}, {"icon", icon}, {"amount", amount}};
}

// Zero trophies leave the trophy prize out altogether instead of sending one with amount 0. Any
// reason other than a rank-up or an event gets the level-up title.
JsonObject Celebration(int group, CelebrationReasonType reason, int coins, int trophies = 0) {
  JsonArray prizes;
  prizes.push_back(Prize(CelebrationPrizeType::Coin, "Coin", coins));
  if (trophies > 0) prizes.push_back(Prize(CelebrationPrizeType::Trophy, "Trophy", trophies));
  const char* title = reason == CelebrationReasonType::RankUp         ? "Server/Celebration/RankUp"
                      : reason == CelebrationReasonType::LiveOpsEvent ? "LiveOps/Won"
                                                                      : "Server/Celebration/LevelUp";
  return {{"celebrationReason", static_cast<int>(reason)},
          {"celebrateType", 1},
          {"tittle", title},
          {"prizeGroupId", group},
          {"celebrateMetas", prizes}};
}

JsonObject LevelUp(int group, int coins) {
  return Celebration(group, CelebrationReasonType::LevelUp, coins);
}

// Avatars are numbered from 1 and go after the other items, so Unlocked(2, 2) carries avatar_1 and
// avatar_2. With no avatars and no others the record has an empty prize list, which must open no
// dialog.
JsonObject Unlocked(int group, int avatars, JsonArray others = {}) {
  for (int avatar = 1; avatar <= avatars; ++avatar) {
    others.push_back(Prize(CelebrationPrizeType::Avatar, "avatar_" + std::to_string(avatar)));
  }
  return {{"celebrateType", 0},
          {"tittle", "Server/Celebration/Unlocked"},
          {"message", "Server/Celebration/UnlockedItems"},
          {"prizeGroupId", group},
          {"celebrateMetas", others}};
}

class CelebrationScreens : public BilingualRewardsJourney {};
ZELMORA_IN_BOTH_LANGUAGES(CelebrationScreens);

TEST_P(CelebrationScreens, ALevelUpComesBeforeItsAvatarsAndThePromotionAfterThem) {
  Player().Xp = 700;
  StartUndisturbed();
  // As if the running promotion had never been offered.
  core::Prefs::ShownPromotionIDs.Set(u""_s);
  // The unlocked items are listed first, so the level-up can come first on screen only if the
  // client puts it there. Fifteen avatars are more than one page holds.
  Player().Celebrations = JsonArray{Unlocked(8, 15), LevelUp(7, 250)};
  Server().Push(standin::PushKind::PushCelebration, Player().Celebrations);

  WaitFor(u"Celebration"_s);
  const int level = Get<session::Wallet>().XpLevel().LevelTitle.toInt();
  EXPECT_EQ(TextOf(u"OldBadge"_s), QString::number(level - 1));
  // The bar behind keeps what the home page set it up with: 200 of the level's 250 points, counted from 1.
  const auto expectBarAsSetUp = [&] {
    // Checked when the dialog opens, 1.9 seconds later and again after the badge has changed, so
    // that a bar that moves with the badge is caught.
    EXPECT_EQ(TextOf(u"XpBar/Level"_s), QString::number(level));
    EXPECT_EQ(TextOf(u"XpBar/Progress"_s), localization::OutOf(u"200"_s, u"250"_s));
    EXPECT_DOUBLE_EQ(Find(u"XpBar"_s)->property("fill").toReal(), 200. / 250);
  };
  expectBarAsSetUp();
  Advance(1900ms);
  expectBarAsSetUp();
  Advance(1500ms);
  EXPECT_FALSE(IsShown(u"OldBadge"_s));
  EXPECT_EQ(TextOf(u"NewBadge"_s), QString::number(level));
  expectBarAsSetUp();
  ScreenshotEveryShape(u"celebration_level"_s);
  // The confetti shows only on the arch's face, inside its gold rim by the arch's own outline, its curved top corners
  // included, and so no flake covers the header's figures behind the shade.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const auto* arch = qobject_cast<platform::Plate*>(Find(u"Celebration/Arch"_s));
    // With no target item, itemTransform maps to the scene, which puts the outline in the same
    // coordinates as the flakes' centres below.
    const QPainterPath face = arch->Face() * arch->itemTransform(nullptr, nullptr);
    const auto* flakes = Find(u"Celebration/Confetti"_s)->findChild<platform::Particles*>();
    // A flake's reach is given in the particle item's own units; this is the width of one such
    // unit in the scene.
    const double unit = flakes->mapRectToScene(QRectF(0, 0, 1, 1)).width();
    int shown = 0;
    for (int frame = 0; frame < 16; ++frame) {
      Advance(250ms);
      for (const auto& sprite : flakes->Sprites()) {
        if (sprite.Opacity <= 0) continue;
        ++shown;
        const QPointF centre = flakes->mapToScene(sprite.Centre);
        const double reach = sprite.Reach * unit;
        const QRectF box(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
        // Sixteen points, 22.5 degrees apart, stand for the flake's whole circle. Testing the
        // centre alone would let a flake hang half over the rim.
        for (int step = 0; step < 16; ++step) {
          const double angle = step * std::numbers::pi / 8;
          const QPointF rim = centre + reach * QPointF(std::cos(angle), std::sin(angle));
          ASSERT_TRUE(face.contains(rim))
              << "a flake at " << centre.x() << ", " << centre.y() << " on " << size.height();
        }
        for (const auto& figure : {u"XpBar"_s, u"Header"_s}) {
          ASSERT_FALSE(box.intersects(DrawnRect(Find(figure)))) << figure.toStdString() << " on " << size.height();
        }
      }
    }
    // More than 20 visible flakes a frame on average, 320 over the 16 frames. Without this, the
    // checks above would pass with no confetti at all.
    EXPECT_GT(shown, 16 * 20) << size.height();
  }
  Resize(Phone);
  Tap(u"Celebration/Claim"_s);

  WaitFor(u"Unlockables"_s);
  Advance(500ms);
  // The first page holds 12 of the 15 avatars, each still under its lock after half a second.
  EXPECT_EQ(FindAll(u"Unlocked/Lock"_s).size(), 12U);
  Advance(2500ms);
  EXPECT_FALSE(IsShown(u"Lock"_s));
  ScreenshotEveryShape(u"unlockables_avatars"_s);
  // The first press only turns to the remaining 3 avatars. The request count stays at the
  // level-up's 1, and the record is claimed by the press on the last page.
  Tap(u"Unlockables/Claim"_s);
  EXPECT_EQ(FindAll(u"Unlocked"_s).size(), 3U);
  EXPECT_EQ(Requests(ClaimCall), 1);
  Tap(u"Unlockables/Claim"_s);

  WaitUntilGone(u"Unlockables"_s);
  ExpectCoins(StartingCoins + 250);
  EXPECT_EQ(Requests(ClaimCall), 2);
  EXPECT_TRUE(Player().Celebrations.empty());
  EXPECT_TRUE(Get<ui::IDialogManager>().IsDialogShowing(ui::DialogType::LimitedTimeOfferPromotion));
}

TEST_P(CelebrationScreens, RecordsFromTheStartAreShownInTurnWithEachKindOfItemOnItsOwnPage) {
  // Level 5 and the gold league: the Yazd room and both decks unlock on the way there.
  Player().Xp = 520;
  Player().Trophy = 900;
  // Records 1 and 4 both unlock items, yet they share one dialog that comes after the two
  // celebrations. Its pages go by kind of item, not by record: 3 avatars, 2 decks, 1 room.
  Player().Celebrations = JsonArray{
      Unlocked(1, 0,
               {Prize(CelebrationPrizeType::Table, "table_3"), Prize(CelebrationPrizeType::CardPack, "cardpack_1"),
                Prize(CelebrationPrizeType::CardPack, "cardpack_2")}),
      Celebration(2, CelebrationReasonType::RankUp, 500, 10),
      Celebration(3, CelebrationReasonType::LiveOpsEvent, SilkRoadRallyPrize), Unlocked(4, 3)};
  StartUndisturbed();

  WaitFor(u"NewBadge"_s);
  Advance(1500ms);
  // The card names the league reached, between its shield and the title.
  EXPECT_EQ(TextOf(u"Celebration/LeagueName"_s),
            Translate(u"Celebration/RankUp/League"_s, {Translate(u"Server/League/Gold"_s)}));
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    Advance(100ms);
    const QRectF name = DrawnRect(Find(u"Celebration/LeagueName"_s));
    EXPECT_GT(name.top(), DrawnRect(Find(u"Celebration/NewBadge"_s)).center().y()) << size.height();
    EXPECT_LT(name.bottom(), DrawnRect(Find(u"Celebration/Title"_s)).top()) << size.height();
  }
  Resize(Phone);
  ScreenshotEveryShape(u"celebration_rank"_s);
  Tap(u"Celebration/Claim"_s);
  // The event follows in a dialog without a league badge, so a badge still on screen would mean
  // the rank-up had not given way.
  Advance(1500ms);
  EXPECT_FALSE(IsShown(u"NewBadge"_s));
  EXPECT_EQ(TextOf(u"Celebration/Prize"_s), localization::GroupedNumber(SilkRoadRallyPrize));
  ScreenshotEveryShape(u"celebration_event"_s);
  Tap(u"Celebration/Claim"_s);

  WaitFor(u"Unlockables"_s);
  // For each page, the number of items and the button's text, which changes from continuing to
  // closing on the last one.
  std::vector<std::pair<std::size_t, QString>> pages;
  std::vector<QStringList> names;
  for (const auto& name : {u"few"_s, u"packs"_s, u"room"_s}) {
    Advance(2500ms);
    pages.emplace_back(FindAll(u"Unlocked"_s).size(), TextOf(u"Unlockables/Claim"_s));
    names.emplace_back();
    // Labels that exist but are hidden do not count, so the avatars' page yields an empty list.
    for (QQuickItem* label : FindAll(u"Unlocked/Name"_s)) {
      if (label->isVisible()) names.back() << label->property("text").toString();
    }
    if (const auto items = FindAll(u"Unlocked"_s); items.size() == 3) {
      // Two in the first row, and the third centred under them.
      const auto middle = [&](std::size_t at) { return PointOf(items[at]).x(); };
      EXPECT_NEAR(middle(2), (middle(0) + middle(1)) / 2, 2);
    }
    ScreenshotEveryShape(u"unlockables_"_s + name);
    Tap(u"Unlockables/Claim"_s);
  }
  const QString next = Translate(u"Continue"_s);
  EXPECT_THAT(pages, ElementsAre(std::pair{3U, next}, std::pair{2U, next}, std::pair{1U, Translate(u"Close"_s)}));
  // The decks and the room are named; the avatars go by their portraits.
  EXPECT_THAT(names,
              ElementsAre(QStringList{},
                          QStringList{Translate(u"Server/CardPack/Garden"_s), Translate(u"Server/CardPack/Royal"_s)},
                          QStringList{Translate(u"Server/Room/Yazd/Name"_s)}));
  WaitUntilGone(u"Unlockables"_s);
  ExpectCoins(StartingCoins + 500 + SilkRoadRallyPrize);
  EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Trophy), 910);
  // One claim for each of the four records, although three dialogs showed them.
  EXPECT_EQ(Requests(ClaimCall), 4);
  EXPECT_FALSE(IsShown(u"MessageArea"_s));
}

TEST_P(CelebrationScreens, TheRewardNoticeMovesTheHeaderAndLeavesTheWalletToItsCaller) {
  StartUndisturbed();
  Get<ui::IDialogManager>().ShowDialog(
      {.Type = ui::DialogType::Reward, .BeforeShowData = shop::RewardShowData{.RewardCount = 250}});
  Advance(500ms);
  EXPECT_EQ(TextOf(u"Reward/Message"_s), Translate(u"Dialog/Reward/Message"_s, {250}));
  ScreenshotEveryShape(u"reward"_s);
  Tap(u"Reward/Claim"_s);
  Advance(2500ms);
  // The header's figure runs ahead of the wallet here: the dialog plays the coins in, and the
  // balance changes only if the code that opened it books them.
  EXPECT_EQ(Get<ui::IMainMenuHeader>().CoinStatViewManager()->Value(), StartingCoins + 250);
  EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), StartingCoins);

  // A message passed in is shown as it stands, with its {0} neither filled in nor translated.
  const auto message = u"Dialog/Reward/Message {0}"_s;
  Get<ui::IDialogManager>().ShowDialog(
      {.Type = ui::DialogType::Reward, .BeforeShowData = shop::RewardShowData{.Message = message, .RewardCount = 250}});
  Advance(500ms);
  EXPECT_EQ(TextOf(u"Reward/Message"_s), message);
}

// These tests run once, not per language, as they check order and bookkeeping more than looks.
class Celebrations : public RewardsJourney {
 protected:
  void Push(const JsonObject& record) { Server().Shop().Celebrate(Player(), record); }
  bool IsPending() { return Get<shop::ICelebrationChecker>().DoesHaveCelebrateDto(); }
};

TEST_F(Celebrations, APushWaitsForTheOpenCelebration) {
  StartUndisturbed();
  Push(LevelUp(1, 100));
  // A QPointer turns null when its dialog is destroyed, so the comparison below also notices a
  // dialog that was closed and replaced by another of the same name.
  const QPointer dialog = WaitFor(u"Celebration"_s);
  Push(Unlocked(2, 2));
  EXPECT_FALSE(AdvanceUntil([&] { return Find(u"Celebration"_s) != dialog || IsShown(u"Unlockables"_s); }, 6s));
  Tap(u"Celebration/Claim"_s);
  Tap(u"Unlockables/Claim"_s);
  WaitUntilGone(u"Unlockables"_s);
  EXPECT_FALSE(IsPending());
}

TEST_F(Celebrations, APushWaitsForTheUnlockedItemsToBeClaimedThrough) {
  Player().Celebrations = JsonArray{Unlocked(1, 15)};
  StartUndisturbed();
  const QPointer dialog = WaitFor(u"Unlockables"_s);
  Advance(3s);
  Tap(u"Unlockables/Claim"_s);
  // Arrives between the two pages, when the first press has been made but nothing has been claimed
  // yet.
  Push(LevelUp(2, 100));
  EXPECT_FALSE(AdvanceUntil([&] { return Find(u"Unlockables"_s) != dialog || IsShown(u"Celebration"_s); }, 6s));
  Tap(u"Unlockables/Claim"_s);
  WaitFor(u"Celebration"_s);
  EXPECT_EQ(Requests(ClaimCall), 1);
  Tap(u"Celebration/Claim"_s);
  WaitUntilGone(u"Celebration"_s);
  ExpectCoins(StartingCoins + 100);
  EXPECT_TRUE(Player().Celebrations.empty());
}

TEST_F(Celebrations, APushOfNothingToShowDoesNotOfferThePromotionAgain) {
  StartUndisturbed();
  core::Prefs::ShownPromotionIDs.Set(u""_s);
  JsonObject unknownType = LevelUp(3, 10);
  // Neither 0, as for unlocked items, nor 1, as for celebrations.
  unknownType["celebrateType"] = 9;
  Push(unknownType);
  EXPECT_FALSE(AdvanceUntil(
      [&] { return Get<ui::IDialogManager>().IsDialogOpen(ui::DialogType::LimitedTimeOfferPromotion); }, 4s));
}

TEST_F(Celebrations, ALevelReachedAtTheTableIsCelebratedBackInTheMenu) {
  Server().Content()["Milestones"].at("IsActive") = true;
  auto& script = Server().Rooms().Script();
  // One trick in one hand makes the match short enough to end within the 90 seconds waited for
  // below.
  script.Autoplay = true;
  script.TricksPerRound = 1;
  script.HandPerMatch = 1;
  Player().Xp = 149;
  StartUndisturbed();
  EnterRoom(*this, 1);
  WaitFor(u"EndGameDialog"_s, 90s);
  EXPECT_FALSE(AdvanceUntil([&] { return IsShown(u"Celebration"_s); }, 2s));
  Tap(u"EndGameDialog/Continue"_s);

  WaitFor(u"Celebration/NewBadge"_s);
  EXPECT_EQ(TextOf(u"NewBadge"_s), u"3"_s);
  // Read after the match, so that only the celebration's 50 coins count in the comparison.
  const int coins = Player().Coins;
  Tap(u"Celebration/Claim"_s);
  Tap(u"Unlockables/Claim"_s);
  ExpectCoins(coins + 50);
  EXPECT_TRUE(Player().Celebrations.empty());
}

TEST_F(Celebrations, APushWaitsForTheEndOfASearch) {
  constexpr int FirstRoom = 1;
  // Without bots to fill the room, the search is still on while the push is held back.
  Server().Matchmaking().BotsJoin = false;
  StartUndisturbed();
  PressEnter(*this, FirstRoom);
  Push(LevelUp(1, 100));
  EXPECT_FALSE(AdvanceUntil([&] { return IsShown(u"Celebration"_s); }, 5s));

  Tap(u"MatchMaking/CloseMark"_s);
  // The word that the search has stopped is read first.
  Tap(u"CloseButton"_s);
  WaitFor(u"Celebration"_s);
}

TEST_F(Celebrations, PressesDuringAClaimAreIgnored) {
  Player().Celebrations = JsonArray{LevelUp(1, 100), Unlocked(2, 1)};
  StartUndisturbed();
  // Always keeps the delay on both claims; the second press of each pair then falls while the
  // first is still unanswered.
  Server().Inject(ClaimCall, Fault::Delay(2s).Always());
  for (const auto& dialog : {u"Celebration"_s, u"Unlockables"_s}) {
    Tap(dialog + u"/Claim"_s);
    Tap(dialog + u"/Claim"_s);
    WaitUntilGone(dialog);
  }
  ExpectCoins(StartingCoins + 100);
  EXPECT_EQ(Requests(ClaimCall), 2);
  EXPECT_FALSE(IsShown(u"MessageArea"_s));
}

TEST_F(Celebrations, ADialogReplacedDuringItsClaimStillBooksTheCoins) {
  StartUndisturbed();
  Push(LevelUp(1, 100));
  Server().Inject(ClaimCall, Fault::Delay(1s));
  Tap(u"Celebration/Claim"_s);
  // Takes the celebration's place while its claim is under way. The answer must still reach the
  // wallet, and must not close the message box.
  Get<ui::IDialogManager>().ShowDialog(ui::MessageBoxRequest(u"News"_s));
  Advance(1s);
  ExpectCoins(StartingCoins + 100);
  EXPECT_FALSE(IsPending());
  EXPECT_TRUE(IsShown(u"MessageArea"_s));
}

TEST_F(Celebrations, AFailedClaimPaysNothingAndTheRecordComesBack) {
  StartUndisturbed();
  Push(LevelUp(1, 100));
  // The faults are used up in order, one a claim: the first press gets an empty answer and must
  // leave the button usable, the second gets an error that closes the dialog with a message.
  Server().Inject(ClaimCall, Fault::Body("null"));
  Server().Inject(ClaimCall, Fault::Error("Busy"));
  Tap(u"Celebration/Claim"_s);
  Advance(100ms);
  Tap(u"Celebration/Claim"_s);
  WaitUntilGone(u"Celebration"_s);
  ExpectCoins(StartingCoins);
  EXPECT_TRUE(ShowsText(Translate(u"ServerError/Payment/RequestIsNotValid"_s)));
  Tap(u"CloseButton"_s);

  // The new push brings the unpaid record 1 back along with record 2, so two claims pay 100 each.
  Push(LevelUp(2, 100));
  Tap(u"Celebration/Claim"_s);
  Advance(100ms);
  Tap(u"Celebration/Claim"_s);
  ExpectCoins(StartingCoins + 200);
}

TEST_F(Celebrations, RecordsWithNothingToShowOpenNoDialog) {
  JsonObject unknownType = LevelUp(3, 10);
  unknownType["celebrateType"] = 9;
  // Four ways to have nothing to show: no items, only an item of a kind that is not displayed, an
  // unknown type, and a null in place of a record.
  Player().Celebrations =
      JsonArray{Unlocked(1, 0), Unlocked(2, 0, JsonArray(1, Prize(CelebrationPrizeType::Achievement, "x"))),
                unknownType, nullptr};
  StartUndisturbed();
  EXPECT_FALSE(IsPending());
  EXPECT_FALSE(AdvanceUntil([&] { return IsShown(u"Unlockables"_s) || IsShown(u"Celebration"_s); }, 3s));
}

}  // namespace
}  // namespace zelmora::test
