/*
 * Covers what the client remembers about its player: place on the ladders, balances, prizes, news
 * and segments. Most tests share a store, a wallet and one user record, connected so that a change
 * made through the store shows up in the record and, for trophies, in the wallet too. The trophy
 * ladder comes from the base fixture, while no XP ladder is set, which gives the tests their
 * missing one.
 */
#include "core/prefs/prefs.h"
#include "session/analytics/analytics_manager.h"
#include "session/levels/current_level_calculator.h"
#include "session/segments/player_segmentation_service.h"
#include "session/session_test.h"
#include "session/store/catalog_handler.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"

namespace zelmora::session {
namespace {

using enum CurrencyType;

class PlayerStateTest : public SessionTest {
 protected:
  // The store is handed the wallet and shares the user by pointer, so tests look at user to see
  // what the store changed. Analytics is declared before the wallet that points to it and
  // therefore outlives it.
  PlayerStateTest() {
    wallet.Init(&analytics);
    store.Init(&wallet, std::make_shared<records::GameInitDataVM>(records::GameInitDataVM{.User = user}));
  }

  AnalyticsManager analytics;
  Wallet wallet;
  InitDataStore store;
  std::shared_ptr<records::UserDto> user = std::make_shared<records::UserDto>();
};

// An amount on a border belongs to the lower league: 100 is the full end of league 10, not the
// start of league 20. Progress is measured within the league, so 175 gives (175 - 100) / 150, or
// 50 percent. Amounts beyond the top are shown as the top, 250.
TEST_F(PlayerStateTest, PlacesAnAmountOnTheLadder) {
  struct Case {
    int Amount, LevelId, Shown, Progress, LevelIndex;
  };
  for (const auto& [amount, id, shown, progress, index] : {Case{0, 10, 0, 0, 0},
                                                           {100, 10, 100, 100, 0},
                                                           {175, 20, 175, 50, 1},
                                                           {250, 20, 250, 100, 1},
                                                           {9000, 20, 250, 100, 1}}) {
    const auto level =
        CurrentLevelCalculator::FindLevelInfoBasedOnAmount(TrophyLevelConfigHandler::TrophyLevelsConfig(), amount);
    EXPECT_EQ(std::tuple(level.LevelId, level.UserCurrentAmount, level.LevelProgressPrc),
              std::tuple(id, shown, progress));
    EXPECT_EQ(TrophyLevelConfigHandler::GetLeagueLevelIndexBasedOnTrophy(amount), index) << amount;
  }
  EXPECT_EQ(TrophyLevelConfigHandler::GetTrophyLevelsVersion(), 4);
  // The answer for 175 is league 20, the one from 100 to 250 in which 175 itself lies.
  EXPECT_EQ(TrophyLevelConfigHandler::GetPreviousLeagueLevelBaseOnTrophy(175).value().id, 20);
}

// Each lookup has its own sign for no result: level 0, index -1, no title or version 0. For the
// chip cap the strict getter throws while the one for display gives 0, so they are not
// interchangeable.
TEST_F(PlayerStateTest, AnAmountOffTheLadderOrAMissingLadderHasNoLevel) {
  EXPECT_EQ(TrophyLevelConfigHandler::GetLeagueLevelBaseOnTrophy(-1), 0);
  EXPECT_EQ(TrophyLevelConfigHandler::GetLeagueIndexBaseOnTrophy(-1), -1);
  EXPECT_FALSE(CurrentLevelCalculator::FindLevelTitleBasedOnAmount(XpLevelConfigHandler::XpLevelsConfig(), 5));
  EXPECT_EQ(XpLevelConfigHandler::GetXpLevelsVersion(), 0);
  EXPECT_THROW(XpLevelConfigHandler::GetMaxChipCap(1), std::out_of_range);
  EXPECT_EQ(XpLevelConfigHandler::GetShownChipCap(1), 0);
}

// The first change gives no reason and is not reported. Coins go from 150 to 150 - 200 = -50
// without being stopped at zero. Setting a balance reports the difference from the old one, and a
// difference of 0 is logged as a sink. Trophies with a reason, and XP by addition, are refused
// with an exception.
TEST_F(PlayerStateTest, OnlyChangesWithAReasonAreReportedAndCoinsMayGoBelowZero) {
  wallet.SetCurrencyValue(Coin, 150);
  wallet.AddCurrencyValue(Coin, -200, u"StartMatch"_s);
  wallet.SetCurrencyValue(Chip, 60, u"EndMatch"_s);
  wallet.SetCurrencyValue(Chip, 60, u"Inventory"_s);
  EXPECT_EQ(wallet.Balance(Coin), -50);
  EXPECT_THAT(Calls(DeviceService::GameAnalytics),
              testing::ElementsAre(u"Sink Coin 200 StartMatch id"_s, u"Source Chip 60 EndMatch id"_s,
                                   u"Sink Chip 0 Inventory id"_s));
  EXPECT_THROW(wallet.SetCurrencyValue(Trophy, 1, u"Gift"_s), std::out_of_range);
  EXPECT_ANY_THROW(wallet.AddCurrencyValue(Xp, 1));
}

// 5 - 10 stops at 0, so the next 120 count from zero and not from -5. That moves the player into
// the league that ends at 250, and the record must follow.
TEST_F(PlayerStateTest, TrophiesStopAtZeroInTheRecordAndTheWallet) {
  store.UpdateTrophyLevel({.UserCurrentAmount = 5});
  store.AddCurrentTrophy(-10);
  EXPECT_EQ(user->UserTrophyLevelInfo.UserCurrentAmount, 0);
  EXPECT_EQ(wallet.Balance(Trophy), 0);
  store.AddCurrentTrophy(120);
  EXPECT_EQ(user->UserTrophyLevelInfo.LevelTopAmount, 250);
}

TEST_F(PlayerStateTest, ARefreshChangesTheOneUserInPlaceAndNothingElse) {
  user->name = u"Sara"_s;
  // A refresh without a user is refused, and so is one on a store that was never initialised.
  EXPECT_THROW(store.RefreshUser({}), std::invalid_argument);
  const records::GameInitDataVM refreshed{
      .User = std::make_shared<records::UserDto>(records::UserDto{.name = {}, .coins = 9}), .Rooms = {{}}};
  EXPECT_THROW(InitDataStore().RefreshUser(refreshed), std::logic_error);
  // The new values are written into the existing object, so everyone who holds the pointer sees
  // them. A null name overwrites the old one as well, while the room in the refreshed data is left
  // out.
  store.RefreshUser(refreshed);
  EXPECT_EQ(user->coins, 9);
  EXPECT_TRUE(user->name.isNull());
  EXPECT_TRUE(store.GameInitData()->Rooms.empty());
}

// Prizes are matched by id alone. Of the second batch only id 2 is added, and once, although it is
// listed twice; id 1 keeps its old metadata.
TEST_F(PlayerStateTest, APrizeThatIsAlreadyThereStaysAsItWas) {
  store.AddUserPrizes({{.Id = 1, .MetaData = u"old"_s}});
  store.AddUserPrizes({{.Id = 2}, {.Id = 1, .MetaData = u"new"_s}, {.Id = 2}});
  ASSERT_EQ(user->UserPrizes.size(), 2);
  EXPECT_EQ(user->UserPrizes[0].MetaData, u"old"_s);
}

TEST_F(PlayerStateTest, AnItemWithoutAnIconIsTheFirstAvatar) {
  // No catalogue has been set at this point, which must not be an error.
  EXPECT_EQ(store.GetIconWithId(1), u"avatar_0"_s);
  records::CatalogPackageVM catalog{
      .notCoinPackages = {{.id = 2, .view = u"{"_s}, {.id = 1, .view = uR"({"icon":"x"})"_s}}};
  // The views have to be parsed before the catalogue is copied into the shared one; parsing
  // afterwards would not touch that copy. The broken view of item 2 must not stop item 1 from
  // being read.
  CatalogHandler::ParseItemViews(catalog);
  CatalogHandler::SetCurrentCatalog(std::make_shared<records::CatalogPackageVM>(catalog));
  EXPECT_EQ(store.GetIconWithId(1), u"x"_s);
  // Broken view, unknown id and no id at all end in the same fallback.
  for (const auto id : {std::optional(2), {3}, {}}) EXPECT_EQ(store.GetIconWithId(id), u"avatar_0"_s);
}

// News comes from two lists with separate records of what was seen, so notice 1 being seen does
// not cover inbox message 1. Notice 2 is never marked as seen, yet nothing is new at the end:
// popups do not count.
TEST_F(PlayerStateTest, NewsIsNewUntilSeenAndRatingIsAskedUntilAnswered) {
  store.GameInitData()->Notices = {{{.id = 1}, {.id = 2, .notice_type = records::NoticeDto::PopupType}}};
  store.GameInitData()->UserInboxs = std::vector<records::UsersInboxDto>{{.id = 1}};
  core::Prefs::SeenNewsIDs.Add(1);
  EXPECT_TRUE(store.IsThereAnyNewNews());
  core::Prefs::SeenInboxIDs.Add(1);
  EXPECT_FALSE(store.IsThereAnyNewNews());

  using enum records::RateUsResult;
  EXPECT_TRUE(store.CanShowRateUs());
  // Cancelling only postpones the question, while a rating ends it.
  for (const auto& [result, stars, asks] : {std::tuple{Cancel, 0, true}, {Ok, 4, false}, {Never, 0, false}}) {
    store.UpdateRateUsData(result, stars);
    EXPECT_EQ(store.CanShowRateUs(), asks);
  }
}

// Duplicates merge after trimming and blank names vanish. The order is by character code, which
// puts "B" before "a". Names in a question are trimmed too, and an empty question is answered with
// false, not with the true that "all of none" would suggest.
TEST(PlayerSegmentation, NamesAreTrimmedSortedAndCaseSensitive) {
  PlayerSegmentationService segments;
  segments.Replace({u" b "_s, u"b"_s, u"  "_s, u"a"_s, u"B"_s});
  EXPECT_THAT(segments.ActiveSegments(), testing::ElementsAre(u"B"_s, u"a"_s, u"b"_s));
  EXPECT_TRUE(segments.IsInAll({u" a"_s, u"B"_s}));
  EXPECT_FALSE(segments.IsInAny({u"A"_s, u" "_s}));
  EXPECT_FALSE(segments.IsInAll({}));
}

}  // namespace
}  // namespace zelmora::session
