/*
 * Runs the client's server operations from one table and checks requests, answers and failures in
 * the same way for all its rows. Table pairs a ready call with the target and body it must send
 * and an answer to feed it; Call turns the typed result back into JSON, and Holds compares that
 * with the answer. Further tests cover time-outs, lost answers, empty bodies, log lines and the
 * updates of the session. Injected faults are used up in order, so their number has to fit the
 * number of calls.
 */
#include "backend/backend_test.h"

namespace zelmora::backend {
namespace {

using namespace records;

// Wrapped operations turn any failure into an ApiException with code 400, whereas PassedOn ones
// let the original exception through. Callers of the two groups therefore have to catch different
// types.
enum class Failures { Wrapped, PassedOn };

// One row of the table: a call that can be repeated, and what it must send and be able to read.
struct Operation {
  /// Runs it and gives the result as JSON.
  std::function<JsonValue()> Run;
  Failures Group;
  // Path and query exactly as sent, percent-encoded and without a leading slash.
  std::string Target;
  /// Empty for a GET.
  std::string Body;
  /// Part of an answer, all of which the result must hold.
  std::string Answer;
};

// Tells whether `part` is contained in `whole`. Objects may have further members in `whole`, but
// arrays must have equal length and match item by item, and other values must be equal. So
// [{"XP":4}] is held by a list of one friend with more fields, but not by a list of two friends.
bool Holds(const JsonValue& whole, const JsonValue& part) {
  if (part.IsObject()) {
    return std::ranges::all_of(
        part.Members(), [&](const auto& member) { return Holds(whole[member.first.toStdString()], member.second); });
  }
  return part.IsArray() ? std::ranges::equal(whole.Items(), part.Items(), Holds) : whole == part;
}

class Operations : public SignedInTest {
 protected:
  template <class Method, class... Args>
  std::function<JsonValue()> Call(Method method, Args... args) {
    // The arguments are captured by value, because the call runs later and several times, after
    // the locals of Table are gone. Api() is looked up at each run, and the fixture must outlive
    // the function.
    return [=, this] { return ToJsonValue(Await((Api().*method)(args...))); };
  }

  // Some rows are there for their edge cases. The prize ids lie above 2^53, so 9007199254740993
  // would come back as 9007199254740992 if it passed through a double. A trophy limit that is not
  // set still sends "leagueMaxTrophy=" with nothing after it. Typed text is encoded as one path
  // segment: a/b?c becomes a%2Fb%3Fc, and a typed %2E becomes %252E, so that it is not read as a
  // dot.
  std::vector<Operation> Table() {
    using A = ApiServices;
    using enum Failures;
    const auto id = u"abc"_s;
    // The fields left out here must still be sent, as null or 0; the row's expected body spells
    // them out.
    const GameInitParams init{.Platform = u"android-Myket"_s,
                              .Catalogversion = 0,
                              .TrophyLevelVersion = 0,
                              .XpLevelVersion = 0,
                              .Language = u"english"_s};
    // The meta data is a JSON value, so the request must carry it as a nested object and not as a
    // quoted text.
    const PurchaseReceipt receipt{u"myket"_s, id, id, id, id, JsonValue::Parse(R"({"a":[1]})")};
    // clang-format off
    return {
        {Call(&A::RequestMatchAsync, 7), Wrapped, "matchmaking/request/7?isFourPlayer=true", "", R"("t1")"},
        {Call(&A::TrackAsync, id), Wrapped, "matchmaking/track/abc?maxWait=20&isFourPlayer=true", "",
         R"({"botUserIds":["bot-1"],"options":{"timeout":"00:00:30"},"participants":[{"metaData":{"name":"x"}}]})"},
        {Call(&A::MatchCancelAsync, id, 12), Wrapped, "matchmaking/cancel/abc?mmWaitSec=12", "", "true"},
        {Call(&A::GetRoomIdAsync, id), Wrapped, "room-url/abc", "", R"("r1")"},
        {Call(&A::UpdateDisplayNameAsync, u"سارا"_s), Wrapped, "user/updateDisplayName", R"({"displayName":"سارا"})",
         R"({"IsSuccess":true,"NewName":"n"})"},
        {Call(&A::UpdateAvatarAsync, 101), Wrapped, "user/updateUserAvatar", R"({"avatar":101})", "true"},
        {Call(&A::UpdateTutorialAsync, 3), Wrapped, "user/updateTutorial", R"({"step":3})", "4"},
        {Call(&A::UserPrizeConsumeAsync, 9007199254740993), Wrapped, "user/userPrizeConsume",
         R"({"prizeId":9007199254740993})", R"({"UserNewPrizes":[{"Id":9007199254740995,"LeveId":2}]})"},
        {Call(&A::GetLeaderboardAsync, LeaderboardType::default_, std::nullopt), Wrapped,
         "Leaderboard/getLeaderboard/v2/default?leagueMaxTrophy=", "", R"({"TopUsers":[{"XpAmoumt":9,"Rank":1}]})"},
        {Call(&A::GetLeaderboardAsync, LeaderboardType::localLedearBoard, 1200), Wrapped,
         "Leaderboard/getLeaderboard/v2/localLedearBoard?leagueMaxTrophy=1200", "", R"({"Prize":[{"ForRank":1}]})"},
        {Call(&A::GetServerUtcAsync), Wrapped, "General/GetNow", "", R"("2025-03-20T09:01:30.25Z")"},
        {Call(&A::GetGameInitDataAsync, init), Wrapped, "General/InitData",
         R"({"Platform":"android-Myket","App":null,"Uuid":null,"UserId":null,"ClientVersionNum":0,)"
         R"("ClientVersionString":null,"Catalogversion":0,"TrophyLevelVersion":0,"XpLevelVersion":0,)"
         R"("Language":"english","Region":null,"UserDeviceInfo":{"OSVersion":null,"DeviceModel":null,"GPS_AdId":null}})",
         R"({"Notices":[],"UserInboxs":[],"Config":{"id":3},"User":{"coins":5}})"},
        {Call(&A::PurchaseVerifyAsync, IAPBuyRequest{id, 4, IAPGatewayType::myket, receipt}), Wrapped, "Purchas/Verify",
         R"({"UserId":"abc","PackageId":4,"IAPGatewayType":1,"Receipt":{"market":"myket","userId":"abc",)"
         R"("appPackage":"abc","sku":"abc","token":"abc","metaData":{"a":[1]},"toman":0,"cents":0}})",
         R"({"IsVerify":true,"CoinsBefor":1})"},
        {Call(&A::ConsumeFreePackageAsync, 101), Wrapped, "Purchas/ConsumeFreePackage", R"({"packageId":101})",
         R"({"ChipsBefor":3,"OwnedItems":[101]})"},
        {Call(&A::EquippedItemAsync, 100), Wrapped, "user/equipptItem", R"({"packageId":100})", R"({"avatar":100})"},
        {Call(&A::ConsumeWofAsync), Wrapped, "Meta/ConsumeWof/v2", "", R"({"NextWOF":{"Prize":2},"CoinsBefor":1})"},
        {Call(&A::ConsumeDailyRewardAsync), Wrapped, "Meta/ConsumeDayliReward", "", R"({"CoinsBefore":1})"},
        {Call(&A::ConsumeAdAsync), Wrapped, "Meta/ConsumeAd", "", R"({"WatchLimitRemain":2})"},
        {Call(&A::ConsumeGiftCode, u"نو 1"_s), Wrapped, "Meta/ConsumeGiftCode/%D9%86%D9%88%201", "", R"({"BeforCoin":1})"},
        {Call(&A::EditEmailAsync, u"a.b+c_d@e-f.example"_s), Wrapped, "user/changeEmail/a.b+c_d@e-f.example", "",
         R"({"AfterCoin":2})"},
        {Call(&A::EditPhoneAsync, u"+989121234567"_s), Wrapped, "user/changePhone/+989121234567", "", R"({"BeforCoin":1})"},
        {Call(&A::ConsumeReferralAsync, 3, u"AB12"_s), Wrapped, "user/ConsumeRefferalCode/3/AB12", "", R"({"CoinBefor":1})"},
        {Call(&A::ConsumeFreeCoinAsync, 2), Wrapped, "user/ConsumeFreeCoin/2", "", R"({"CoinAfter":2})"},
        {Call(&A::GetEmergencyAsync, EmergencyParams{123, u"android-Myket"_s}), Wrapped, "General/Emergency",
         R"({"ClientVersionNum":123,"Platform":"android-Myket"})", R"({"ForceUpdates":[{"id":1}]})"},
        {Call(&A::ConsumePaymentAsync, VerifyConsumRequestParams{id, id, id, id, id, id}), Wrapped, "Payment/Verify",
         R"({"userId":"abc","loginToken":"abc","paymentId":"abc","gateway":"abc","appPackage":"abc","sku":"abc"})",
         R"({"CoinBefor":1,"PaymentInfo":{"state":3}})"},
        {Call(&A::GetPendingPaymentAsync, GetPendingPaymentsParams{id, id, id}), Wrapped, "Payment/GetPending",
         R"({"userId":"abc","loginToken":"abc","app":"abc"})", R"([{"paymentId":"p"}])"},
        {Call(&A::GetOtherUserInfo, u"bot-1"_s), Wrapped, "user/getOtherUserProfile/bot-1", "", R"({"is_friend":true})"},
        {Call(&A::ConvertCoinToChip, ConversionRequest{50, 10}), Wrapped, "chip/convert-coin-to-chip",
         R"({"Coin":50,"Chip":10})", R"({"ChipAfter":10})"},
        {Call(&A::GetDailyAdStat), Wrapped, "user/getDailyAdsStat", "", R"({"AvailableAdsCount":2})"},
        {Call(&A::ClaimVideoReward), Wrapped, "user/claimDailyAd", "", R"({"NewDailyAds":{"RewardValue":5}})"},
        {Call(&A::SetRateUsAsync, UserRateUs{RateUsResult::Ok, 5}), PassedOn, "user/SetRateUs",
         R"({"RateUsResult":1,"StarCount":5,"Message":null})", "true"},
        {Call(&A::SetCampaignStatus, TrackerData{id}), PassedOn, "user/SetCampaignStatus",
         R"({"AcquisitionSource":"abc","AcquisitionCampaign":null,"AcquisitionAdSet":null})", "true"},
        {Call(&A::PwfSearchUserAsync, u"a/b?c"_s), PassedOn, "PWF/search/a%2Fb%3Fc", "", R"({"IsAlreadyFriend":true})"},
        {Call(&A::PwfSearchUserAsync, u"%2E%2E#{0}\\"_s), PassedOn, "PWF/search/%252E%252E%23%7B0%7D%5C", "", "null"},
        {Call(&A::GetFriendsListAsync), PassedOn, "PWF/friendsList", "", R"([{"XP":4}])"},
        {Call(&A::AddFriendAsync, id), PassedOn, "PWF/addFriend", R"({"friendId":"abc"})", "true"},
        {Call(&A::RemoveFriendsAsync, std::vector{id}), PassedOn, "PWF/DeleteFriends", R"({"friendsToRemove":["abc"]})", "true"},
        {Call(&A::CreateFriendlyMatchAsync, FriendlyMatchRequestConfig{3}), PassedOn, "matchmaking/pwf/create",
         R"({"Rounds":3,"InvitedUsers":[]})", R"({"MatchToken":"1234","RoomConfig":{"id":100}})"},
        {Call(&A::RequestJoinFriendlyMatchAsync, id), PassedOn, "matchmaking/pwf/join/abc", "",
         R"({"ExpiersAtUTC":"2025-03-20T00:00:00Z","RoomConfig":{"view_options_json":""}})"},
        {Call(&A::GetUserInvitationsAsync), PassedOn, "matchmaking/pwf/Invitations", "", R"([{"Sender":{"Name":"x"}}])"},
        {Call(&A::CancelFriendlyMatchAsync, id), PassedOn, "matchmaking/pwf/cancel/abc", "", "true"},
        {Call(&A::CancelFriendlyInvitationAsync, id), PassedOn, "matchmaking/pwf/invitationCancel/abc", "", "true"},
        {Call(&A::GetRoomGameEventAsync, 2), PassedOn, "gameEvent/GetRoomEvent/2", "", R"({"GameEvent":{"event_type":1}})"},
        {Call(&A::CheckUserRoomSession, 2), PassedOn, "user/checkSession/2", "", "true"},
        {Call(&A::GetTopPlayersLeaderBoard), PassedOn, "Leaderboard/getTopPlayers", "",
         R"({"TopPlayersLeaderBoards":{"cot":[{"Value":3}]}})"},
    };
    // clang-format on
  }
};

TEST_F(Operations, EachSendsItsRequestAndReadsItsAnswer) {
  for (const auto& operation : Table()) {
    SCOPED_TRACE(operation.Target);
    // The empty name matches whichever request comes next, so one line serves all the rows.
    Server.Inject("", Fault::Body(operation.Answer));
    const auto result = operation.Run();
    // Holds is used instead of equality because the typed result also writes out fields that the
    // short answer leaves unset.
    EXPECT_TRUE(Holds(result, JsonValue::Parse(operation.Answer))) << result.Serialized().toStdString();

    const auto request = Server.Log().Last("").Http;
    // A row without a body stands for a GET, so a POST with an empty body cannot be described in
    // this table.
    EXPECT_EQ(request.Verb, operation.Body.empty() ? "GET" : "POST");
    EXPECT_EQ(request.Target, operation.Target);
    EXPECT_EQ(request.Body, operation.Body);
    EXPECT_EQ(request.Header("authorization"), "Bearer " + Session().token.toStdString());
  }
}

// The stand-in refuses the made-up ids, but finds no fault with a request, and whatever it does answer can be read.
TEST_F(Operations, EachIsUnderstoodByTheServer) {
  for (const auto& operation : Table()) {
    try {
      operation.Run();
    } catch (const std::exception& failure) {
      // Only a refusal excuses an exception. If the server had answered with 200 and the client
      // could not read it, the last status would be 200 and the check would fail.
      EXPECT_THAT(Server.Log().Last("").Status, testing::AllOf(testing::Ge(400), testing::Lt(500)))
          << operation.Target << ": " << failure.what();
    }
  }
}

TEST_F(Operations, EachFailsAsItsGroupDoes) {
  int unauthorized = 0;
  // The listener counts the calls refused with 401, in both groups; the returned handle is kept
  // for the whole test.
  const auto listening = Api().OnUnauthorizedCall.Listen([&] { ++unauthorized; });
  // Only a refusal's status comes through, beside the wrapper's own.
  const auto wrapped = [](std::optional<int> status) {
    return testing::Throws<ApiException>(testing::AllOf(testing::Field(&ApiException::StatusCode, 400),
                                                        testing::Field(&ApiException::Name, u"api call exception"_s),
                                                        testing::Field(&ApiException::HttpStatus, status)));
  };

  for (const auto& operation : Table()) {
    SCOPED_TRACE(operation.Target);
    unauthorized = 0;
    // Three faults are queued for three runs of the operation: a server error, an unreadable body
    // and a refused session. Each matcher below runs the operation once, so adding or removing one
    // would shift the faults of the rest.
    for (const auto& fault : {Fault::Status(500), Fault::Body("<html>"), Fault::Status(401)}) Server.Inject("", fault);
    if (operation.Group == Failures::Wrapped) {
      // The status is kept for the 500 alone. The unreadable body has none to report, and the 401
      // arrives without one too.
      for (const auto status : {std::optional(500), std::optional<int>(), std::optional<int>()}) {
        EXPECT_THAT(operation.Run, wrapped(status));
      }
    } else {
      // The same three faults, now seen unwrapped and each with its own type. The message of the
      // last one carries the target, which is why the next test looks at what gets logged.
      EXPECT_THAT(operation.Run, testing::Throws<HttpStatusError>(testing::Property(&HttpError::Code, 500)));
      EXPECT_THROW(operation.Run(), JsonError);
      EXPECT_THAT(operation.Run, testing::Throws<UnauthorizedAccessError>(testing::Property(
                                     &BackendError::Message, QString::fromStdString("_URL: " + operation.Target))));
    }
    // Of the three runs only the one with the 401 may raise the event, and wrapping the failure
    // must not swallow it.
    EXPECT_EQ(unauthorized, 1);
  }
}

TEST_F(Operations, AFailureThatNobodyHandlesLogsNoPathCodeOrAddress) {
  // Valid as an email and usable as a search text, so the same private word goes through all three
  // calls below.
  const auto typed = u"secret@mail.example"_s;
  const Fault faults[] = {Fault::Status(401),    Fault::Status(404), Fault::Error("secret@mail.example is unknown"),
                          Fault::Body("secret"), Fault::Cut(),       Fault::Silence()};
  const test::ExpectedWarnings log(u"Unhandled failure"_s);
  for (const auto& fault : faults) {
    // One fault for each of the three calls that follow.
    Server.Inject("", fault.Times(3));
    // The tasks are dropped without being awaited, so nobody handles their failures. The three
    // calls cover a wrapped operation, one that passes failures on, and one of the auth services.
    Api().EditEmailAsync(typed);
    Api().PwfSearchUserAsync(typed);
    Api().Auth().LinkEmailAsync(typed);
    // Waits past the time-out, since the silent server fails a call only then; otherwise its
    // failures would be missing from the count.
    Advance(RequestTimeout + 1s);
  }
  // Six faults times three calls make 18 lines, one for each failure.
  EXPECT_EQ(log.Count(), 3 * std::ssize(faults));
  for (const auto& line : log.Messages()) {
    // Ruling out the slash as well keeps out any path, even one that does not contain the typed
    // word.
    EXPECT_THAT(line.toStdString(), testing::Not(testing::ContainsRegex("secret|/")));
  }

  Server.Inject("", Fault::Status(401));
  // A caller that handles the failure does get the full target, code included, so this message
  // should not be written to a log as it is.
  EXPECT_EQ(ErrorOf(Api().ConsumeGiftCode(u"YALDA"_s)).message, u"_URL: Meta/ConsumeGiftCode/YALDA");
}

TEST_F(Operations, ADotSegmentIsNeverSent) {
  for (const auto& dots : {u"."_s, u".."_s}) {
    // As path segments, "." and ".." have a meaning of their own in a URL and would change which
    // address is called. The refusal follows the operation's group: the original exception for the
    // search, an ApiException for the wrapped calls.
    EXPECT_THROW(Await(Api().PwfSearchUserAsync(dots)), std::invalid_argument);
    EXPECT_THROW(Await(Api().ConsumeGiftCode(dots)), ApiException);
    EXPECT_THROW(Await(Api().ConsumeReferralAsync(1, dots)), ApiException);
  }
  // Three dots are an ordinary segment. The log then holds this request alone, which proves that
  // the six calls before it sent nothing.
  Await(Api().PwfSearchUserAsync(u"..."_s));
  EXPECT_THAT(Server.Log().Names(), testing::ElementsAre("PWF/search/..."));
}

TEST_F(Operations, AnEmptyAnswerIsNoneForARecordAndAFailureForAValue) {
  // Stays in force for all the calls below, unlike a plain fault.
  Server.Inject("", Fault::Body("").Always());
  // An empty body gives an empty optional for these two, so callers have to check before they use
  // the record.
  EXPECT_FALSE(Await(Api().ConsumeWofAsync()));
  EXPECT_FALSE(Await(Api().UpdateDisplayNameAsync(u"Sara"_s)));
  // These results have no empty state, so the same body is a failure, wrapped or plain depending
  // on the operation's group.
  EXPECT_THROW(Await(Api().GetEmergencyAsync({})), ApiException);
  EXPECT_THROW(Await(Api().GetServerUtcAsync()), ApiException);
  EXPECT_THROW(Await(Api().UpdateTutorialAsync(1)), ApiException);
  EXPECT_THROW(Await(Api().AddFriendAsync(u"abc"_s)), JsonError);
}

TEST_F(Operations, ASearchAnsweredWithoutATrackerFails) {
  // The last two are valid JSON texts, but an empty or blank tracker is no use for following the
  // search, so they fail like a missing one.
  for (const char* answer : {"null", "", R"("")", R"(" ")"}) {
    Server.Inject("matchmaking/request", Fault::Body(answer));
    EXPECT_THAT([&] { Await(Api().RequestMatchAsync(1)); },
                testing::Throws<ApiException>(testing::Field(&ApiException::Name, u"api call exception"_s)))
        << answer;
  }
}

TEST_F(Operations, ASilentServerFailsTheCallAfterThirtySeconds) {
  Server.Inject("PWF/friendsList", Fault::Silence());
  const auto call = Api().GetFriendsListAsync();
  // One second before the limit the call must still be open. The two seconds allowed below then
  // span the 30-second mark.
  Advance(29s);
  EXPECT_FALSE(call.IsDone());
  EXPECT_THROW(Await(call, 2s), TimeoutError);
}

TEST_F(Operations, ARequestWhoseAnswerIsLostIsNotSentAgain) {
  // The server receives the request and only its answer is lost. Both operations change what the
  // player owns, so a repeat could count twice; it would show up as an extra name in the log.
  Server.Inject("", Fault::LostAnswer().Times(2));
  EXPECT_THROW(Await(Api().ClaimVideoReward()), ApiException);
  EXPECT_THROW(Await(Api().ConvertCoinToChip({50, 10})), ApiException);
  EXPECT_THAT(Server.Log().Names(), testing::ElementsAre("user/claimDailyAd", "chip/convert-coin-to-chip"));
}

TEST_F(Operations, TheSessionTakesOnlyWhatTheServerAccepted) {
  // A copy, not a reference, as it has to keep the state from before the calls.
  const auto before = Session();
  Server.Inject("user/updateDisplayName", Fault::Body(R"({"IsSuccess":false,"NewName":"refused"})"));
  Await(Api().UpdateDisplayNameAsync(u"Sara"_s));
  // The player does not own this avatar, so the server turns it down. That is no exception, and
  // the session must stay as it was.
  Await(Api().UpdateAvatarAsync(999));
  EXPECT_EQ(ToJson(Session()), ToJson(before));

  // Owning the item is what makes the server accept the avatar this time.
  Server.Player().OwnedItems.insert(105);
  // The server is already at step 4 when the client reports 3. The session must take the 4 from
  // the answer, not the number that was sent.
  Server.Player().TutorialStep = 4;
  // The server trims the name, and the session takes over its version, "Sara", instead of the
  // typed text.
  Await(Api().UpdateDisplayNameAsync(u" Sara "_s));
  Await(Api().UpdateAvatarAsync(105));
  Await(Api().UpdateTutorialAsync(3));
  EXPECT_EQ(Session().name, u"Sara");
  EXPECT_EQ(Session().avatar, 105);
  EXPECT_EQ(Session().tutorial_step, 4);
}

TEST_F(Operations, AnAnswerThatOutlivesItsSessionUpdatesTheNewOne) {
  Server.Inject("user/updateTutorial", Fault::Delay(5s));
  const auto call = Api().UpdateTutorialAsync(2);
  // Lets the request reach the server before the new login starts; its answer is then still five
  // seconds away.
  Settle();
  // Sets the step back, so that the new session starts from 0 and the 2 checked at the end can
  // only come from the late answer.
  Server.Player().TutorialStep = 0;
  ASSERT_TRUE(Login(true));

  Await(call);
  EXPECT_EQ(Session().tutorial_step, 2);
}

}  // namespace
}  // namespace zelmora::backend
