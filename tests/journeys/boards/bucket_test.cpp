#include "journeys/boards/boards_journey.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "ui/currency/counter_hosts.h"

namespace zelmora::test {
namespace {

using records::BucketStateDto;

constexpr auto RankingCall = "GetUserLLBRanking";
constexpr auto ClaimCall = "ClaimLLBReward";

class Bucket : public BoardsJourney {
 public:
  static constexpr int StartingCoins = 1000;

  // Returns a reference into the server's content, so assigning to it changes what the server
  // serves. The tests do so before StartAtHome.
  standin::JsonValue& Term(std::string_view name) { return Server().Content()["Bucket"].at(name); }

  void OpenBucket() {
    Tap(u"BucketButton"_s);
    WaitFor(u"BucketBoard/Row"_s);
  }

  /// Ends on the page of a bucket that the player leads and that has less than half a minute left.
  void LeadTheBucket() {
    Term("runsSeconds") = 30;
    StartAtHome(*this);
    // The trophies are raised before the page is opened, so that the ranking it shows already has
    // the player in the lead.
    Player().Trophy += 140;
    OpenBucket();
  }

  void PushState(BucketStateDto state) {
    Server().Push(standin::PushKind::LocalLeaderBoardStateChange,
                  standin::JsonObject{{"State", static_cast<int>(state)}});
    Advance(500ms);
  }

  // The wait comes first because the header's number is compared as well as the wallet's balance.
  void ExpectShownCoins(int coins) {
    Advance(2500ms);
    EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), coins);
    EXPECT_EQ(Get<ui::IMainMenuHeader>().CoinStatViewManager()->Value(), coins);
  }
};

class BucketScreens : public Bucket, public testing::WithParamInterface<Tongue> {};
ZELMORA_IN_BOTH_LANGUAGES(BucketScreens);

TEST_P(BucketScreens, ItRunsToItsEndAndThePrizeReachesWalletAndHeaderOnce) {
  Speak(GetParam());
  // With pushes off, the page has to notice the end by its own countdown.
  Term("pushesChanges") = false;
  // Large enough to be grouped, which a prize printed as it came would not be.
  Term("prizes") = standin::JsonArray{12500, 150, 100};
  LeadTheBucket();
  EXPECT_EQ(OwnRankInSight(), 1);
  EXPECT_EQ(TextOf(u"FirstPrize"_s), Translate(u"Page/Bucket/Prize"_s, {u"12,500"_s}));
  EXPECT_EQ(TextOf(u"BucketBoard/Info"_s), Translate(u"Page/Bucket/Info"_s, {12}));
  EXPECT_EQ(TextOf(u"Stage"_s), Translate(u"Page/Bucket/EndAt"_s));
  EXPECT_TRUE(TextOf(u"BucketBoard/Time"_s).startsWith(u"0:0:"_s));
  EXPECT_FALSE(IsShown(u"ClaimPrize"_s));
  ScreenshotEveryShape(u"boards_bucket"_s);

  // The bucket runs for 30 s, so 35 s leave a margin for the new state to be fetched.
  WaitFor(u"ClaimPrize"_s, 35s);
  EXPECT_EQ(TextOf(u"Stage"_s), Translate(u"Page/Bucket/ExpireAt"_s));
  EXPECT_EQ(TextOf(u"Earned"_s), u"12,500"_s);
  ScreenshotEveryShape(u"boards_bucket_ended"_s);

  auto& prizes = Get<session::InitDataStore>().User()->UserPrizes;
  // Only the first prize comes from the local leaderboard. The claim must remove that one and
  // leave the prize with Id 2.
  prizes = {{.Id = 1, .PrizeLevelType = records::LevelType::LocalLeaderboard}, {.Id = 2}};
  // The delay keeps the first claim unanswered while the second tap lands, so the count of one
  // call proves that a double tap does not claim twice.
  Server().Inject(ClaimCall, Fault::Delay(1s));
  Tap(u"ClaimPrize"_s);
  Tap(u"ClaimPrize"_s);
  Advance(1s);
  ExpectShownCoins(StartingCoins + 12500);
  EXPECT_EQ(Player().Coins, StartingCoins + 12500);
  EXPECT_EQ(Server().Log().Count(ClaimCall), 1);
  EXPECT_THAT(prizes, testing::ElementsAre(testing::Field(&records::UserPrizeViewModel::Id, 2)));
  EXPECT_TRUE(IsShown(u"HomePage"_s));
  EXPECT_FALSE(IsShown(u"BucketButton"_s));
}

class FailedClaim : public Bucket, public testing::WithParamInterface<Fault> {};
// A refusal in a valid answer and an outright error must end alike: the same message, no coins and
// no bucket.
INSTANTIATE_TEST_SUITE_P(By, FailedClaim,
                         testing::Values(Fault::Body(R"({"IsConsume": false})"), Fault::Error("closed")),
                         [](const auto& run) { return run.index == 0 ? "NotConsumed" : "Error"; });

TEST_P(FailedClaim, IsToldAndPaysNothing) {
  LeadTheBucket();
  Server().Inject(ClaimCall, GetParam());
  Tap(u"ClaimPrize"_s);
  ExpectShownCoins(StartingCoins);
  EXPECT_TRUE(ShowsText(Translate(u"ServerError/Payment/RequestIsNotValid"_s)));
  EXPECT_FALSE(IsShown(u"BucketBoard"_s) || IsShown(u"BucketButton"_s));
}

// The bucket waits 20 s, runs 8 s and can be claimed for 8 s. Each later wait is 10 s, longer than
// the phase it has to outlast.
TEST_F(Bucket, TheCountdownsAloneCarryItFromWaitingToExpired) {
  Term("pushesChanges") = false;
  Term("startsInSeconds") = 20;
  Term("runsSeconds") = 8;
  Term("claimSeconds") = 8;
  Term("prizes") = standin::JsonArray();
  StartAtHome(*this);
  EXPECT_FALSE(IsShown(u"BucketButton"_s));

  OpenBucket();
  EXPECT_EQ(TextOf(u"FirstPrize"_s), QString());
  // The player is eleventh, so the list has to be scrolled before that row counts as in sight.
  Tap(u"ToOwnRow"_s);
  ASSERT_TRUE(AdvanceUntil([&] { return TextOf(u"Stage"_s) == Translate(u"Page/Bucket/ExpireAt"_s); }, 10s));
  EXPECT_EQ(OwnRankInSight(), 11);
  EXPECT_FALSE(IsShown(u"ClaimPrize"_s));

  WaitFor(u"HomePage"_s, 10s);
  EXPECT_FALSE(IsShown(u"BucketButton"_s));
  const int fetches = Server().Log().Count(RankingCall);
  Advance(10s);
  // An expired bucket must not go on asking for the ranking.
  EXPECT_EQ(Server().Log().Count(RankingCall), fetches);
}

TEST_F(Bucket, ExpiryLeavesAnotherOverlayOpen) {
  StartAtHome(*this);
  OpenBucket();
  Tap(u"CloseOverlay"_s);
  Tap(u"LeagueButton"_s);
  // The bucket's page is closed and the league's is open, so the expiry must remove the button
  // without closing what is on top.
  PushState(BucketStateDto::expired);
  EXPECT_TRUE(IsShown(u"LeagueLadder"_s));
  Tap(u"CloseOverlay"_s);
  WaitFor(u"HomePage"_s);
  EXPECT_FALSE(IsShown(u"BucketButton"_s));
}

TEST_F(Bucket, AFailedFetchHidesItUntilAPushAndOffersNoBlankPrize) {
  Server().Inject(RankingCall, Fault::Error("busy"));
  StartAtHome(*this);
  EXPECT_FALSE(IsShown(u"BucketButton"_s));
  PushState(BucketStateDto::started);
  OpenBucket();

  // A fault is used up by one call, which is why the push before this one was answered and a new
  // fault is needed here.
  Server().Inject(RankingCall, Fault::Error("busy"));
  PushState(BucketStateDto::ended);
  EXPECT_FALSE(IsShown(u"ClaimPrize"_s));

  // An answer that leaves the prize out means a prize of no coins; only null means none.
  Server().Inject(RankingCall, Fault::Body(R"({"BucketData": {"bucketStateDto": 3}})"));
  PushState(BucketStateDto::ended);
  EXPECT_EQ(TextOf(u"Earned"_s), u"0"_s);
  const int fetches = Server().Log().Count(RankingCall);
  // The injected answer carries no times, and a missing end must not set off one fetch after
  // another.
  Advance(5s);
  EXPECT_EQ(Server().Log().Count(RankingCall), fetches) << "a moment that is long past asks for nothing";
}

}  // namespace
}  // namespace zelmora::test
