/*
 * Turns each backend operation into an `ApiRequest`, sends it through the broker and reads the
 * answer into a typed record. An operation chooses a path and its values with `Get` or `Post` and
 * hands them to `Call`, which does the sending, parsing and failure handling in one place. Its
 * `Failures` argument decides whether a failure that is not an `ApiException` is wrapped or leaves
 * with its own type. Some operations then copy the confirmed change into the broker's `UserInfo`,
 * the state they share.
 */
#include "backend/api/api_services.h"

#include "backend/api/api_paths.h"
#include "backend/api/api_request.h"
#include "backend/api/nested_texts.h"
#include "backend/log.h"

namespace zelmora::backend {
namespace {

using namespace records;

// Fills {1} of `TrackUri`, as in "maxWait=20".
constexpr int TrackMaxWaitSeconds = 20;

// Leaves `Body` unset, which makes the request a GET. The values fill the placeholders in the
// order given; with none, the list is empty, which suits a path without placeholders.
template <class... Values>
ApiRequest Get(QStringView path, const Values&... values) {
  return {.Path = path, .Values = {FormatArg(values)...}};
}

// Serialises at once, so an operation that takes its parameters by reference and merely returns
// `Call` has no need of them afterwards.
template <class Body>
ApiRequest Post(QStringView path, const Body& body) {
  return {.Path = path, .Body = ToJson(body)};
}

// Wraps a single value in an object: member "avatar" with 4 is sent as {"avatar":4}.
template <class Value>
ApiRequest Post(QStringView path, const char* member, const Value& value) {
  return Post(path, JsonObject().Add(member, value));
}

}  // namespace

// Passes the broker's signal on to this object's own subscribers. The broker is kept by reference
// and every operation uses it, so it must outlive this object.
ApiServices::ApiServices(NetworkHttpBroker& broker) : _broker(broker) {
  _broker.OnUnauthorizedCall.Subscribe(this, [this] { OnUnauthorizedCall.Dispatch(); });
}

// The request is taken by value because the coroutine may still read it after the caller's
// temporaries are gone.
template <class Answer>
Task<Answer> ApiServices::Call(Failures failures, ApiRequest request) {
  try {
    // `Url` is called inside the try block: a value such as ".." throws before anything is sent
    // and is then treated like other failures.
    auto answer = ReadAnswer<Answer>(co_await _broker.Send(request.Url(), request.Body));
    // Runs for `GameInitDataVM`, `EmergencyVM` and `FrindlyMatchInfo`, which have an overload. The
    // test is made at compile time, so an `std::optional` of one of them, or dropping the include
    // of nested_texts.h, would skip this step silently.
    if constexpr (requires { ParseNestedTexts(answer); }) ParseNestedTexts(answer);
    co_return answer;
  } catch (const OperationCanceled&) {
    // Kept apart from the handlers below so that a cancelled call is not reported as a failed one.
    throw;
  } catch (const ApiException& failure) {
    // Wrapped under both settings; the wrapper carries `HttpStatus` over.
    throw ApiException::Wrapping(failure);
  } catch (const std::exception& failure) {
    // Rethrows the same object, so its type survives, for instance a `JsonError` from a malformed
    // answer.
    if (failures == Failures::PassedOn) throw;
    throw ApiException::Wrapping(failure);
  }
}

Task<DateTime> ApiServices::GetServerUtcAsync() {
  return Call<DateTime>(Failures::Wrapped, Get(paths::GetNow));
}

Task<EmergencyVM> ApiServices::GetEmergencyAsync(const EmergencyParams& emergencyParams) {
  return Call<EmergencyVM>(Failures::Wrapped, Post(paths::EmergencyUri, emergencyParams));
}

// The parameters are taken by value because they are read again after the await.
Task<GameInitDataVM> ApiServices::GetGameInitDataAsync(GameInitParams gameInitParams) {
  auto initData = co_await Call<GameInitDataVM>(Failures::Wrapped, Post(paths::GetInitData, gameInitParams));
  // Reached only when the answer was read in full, so a failed start leaves the session's version
  // and language as they were. Without a session there is nothing to update.
  if (const auto session = _broker.UserInfo) {
    session->clientVersion = gameInitParams.ClientVersionString;
    session->lang = gameInitParams.Language;
  }
  co_return initData;
}

// `PassedOn` matters here: with `Wrapped`, a lost connection or an unreadable answer would also
// turn into an `ApiException` and come back as false.
Task<bool> ApiServices::SetCampaignStatus(TrackerData trackerData) {
  try {
    co_return co_await Call<bool>(Failures::PassedOn, Post(paths::SetCampaignStatusUri, trackerData));
  } catch (const ApiException&) {
    co_return false;
  }
}

// An empty answer is valid for a text and passes `Call`, hence the separate check for a blank one.
// That failure has the same name as those from `Call`, so callers need one handler.
Task<QString> ApiServices::RequestMatchAsync(int roomId) {
  QString trackerId = co_await Call<QString>(Failures::Wrapped, Get(paths::MatchMakingUri, roomId));
  // A search without its tracker could be neither followed nor cancelled.
  if (IsBlank(trackerId))
    throw ApiException::Wrapping(std::runtime_error("The search was answered without a tracker."));
  co_return trackerId;
}

// Match "abc" is asked for as "matchmaking/track/abc?maxWait=20&isFourPlayer=true". An empty
// answer gives none rather than a failure.
Task<std::optional<PrivateMatchMakingTracker>> ApiServices::TrackAsync(const QString& matchId) {
  return Call<std::optional<PrivateMatchMakingTracker>>(Failures::Wrapped,
                                                        Get(paths::TrackUri, matchId, TrackMaxWaitSeconds));
}

Task<bool> ApiServices::MatchCancelAsync(const QString& matchId, int mmWaitSec) {
  return Call<bool>(Failures::Wrapped, Get(paths::MatchCancelUri, matchId, mmWaitSec));
}

Task<QString> ApiServices::GetRoomIdAsync(const QString& matchId) {
  return Call<QString>(Failures::Wrapped, Get(paths::GetRoomIdUri, matchId));
}

Task<std::optional<UserNameChangeResult>> ApiServices::UpdateDisplayNameAsync(QString displayName) {
  auto result = co_await Call<std::optional<UserNameChangeResult>>(
      Failures::Wrapped, Post(paths::UpdateDisplayName, "displayName", displayName));
  // Stores the name the server settled on, which need not be the one typed. An unsuccessful result
  // leaves the stored name alone and still reaches the caller.
  if (result && result->IsSuccess && _broker.UserInfo) _broker.UserInfo->name = result->NewName;
  co_return result;
}

Task<bool> ApiServices::UpdateAvatarAsync(int avatar) {
  const bool changed = co_await Call<bool>(Failures::Wrapped, Post(paths::UpdateUserAvatar, "avatar", avatar));
  // The answer is only a bool, so the requested avatar is what gets stored, and only once the
  // server has said yes.
  if (changed && _broker.UserInfo) _broker.UserInfo->avatar = avatar;
  co_return changed;
}

// The server's step wins over the one sent: if 3 is sent and 5 comes back, both `UserInfo` and the
// caller get 5.
Task<int> ApiServices::UpdateTutorialAsync(int step) {
  const int held = co_await Call<int>(Failures::Wrapped, Post(paths::UpdateTutorialUri, "step", step));
  if (_broker.UserInfo) _broker.UserInfo->tutorial_step = held;
  co_return held;
}

Task<std::optional<EquiptedItems>> ApiServices::EquippedItemAsync(int packageId) {
  return Call<std::optional<EquiptedItems>>(Failures::Wrapped, Post(paths::EquipptItem, "packageId", packageId));
}

Task<std::optional<ChangeEmailOrPhoneResult>> ApiServices::EditEmailAsync(const QString& newEmail) {
  return Call<std::optional<ChangeEmailOrPhoneResult>>(Failures::Wrapped, Get(paths::ChangeEmail, newEmail));
}

// The number travels in the path, where a plus sign is kept and a space is encoded: "+1 23"
// becomes "user/changePhone/+1%2023". `UserInfo` is not touched here.
Task<std::optional<ChangeEmailOrPhoneResult>> ApiServices::EditPhoneAsync(const QString& newPhone) {
  return Call<std::optional<ChangeEmailOrPhoneResult>>(Failures::Wrapped, Get(paths::ChangePhone, newPhone));
}

Task<std::optional<GetOtherUsersWithIsFriendStatus>> ApiServices::GetOtherUserInfo(const QString& otherUserId) {
  return Call<std::optional<GetOtherUsersWithIsFriendStatus>>(Failures::Wrapped,
                                                              Get(paths::GetOtherUserInfoUri, otherUserId));
}

// `leagueMaxTrophy` takes its place in the value list even when it is none, so the placeholder
// numbers still match.
Task<std::optional<HokmLeaderboard>> ApiServices::GetLeaderboardAsync(LeaderboardType leaderboardType,
                                                                      std::optional<int> leagueMaxTrophy) {
  return Call<std::optional<HokmLeaderboard>>(Failures::Wrapped,
                                              Get(paths::GetLeaderboardUri, leaderboardType, leagueMaxTrophy));
}

Task<std::optional<UserNewLvlsAndPrize>> ApiServices::UserPrizeConsumeAsync(std::int64_t prizeId) {
  return Call<std::optional<UserNewLvlsAndPrize>>(Failures::Wrapped, Post(paths::UserPrizeConsume, "prizeId", prizeId));
}

Task<std::optional<WofConsumeResult>> ApiServices::ConsumeWofAsync() {
  return Call<std::optional<WofConsumeResult>>(Failures::Wrapped, Get(paths::ConsumeWof));
}

Task<std::optional<DailyRewardResult>> ApiServices::ConsumeDailyRewardAsync() {
  return Call<std::optional<DailyRewardResult>>(Failures::Wrapped, Get(paths::ConsumeDayliReward));
}

Task<std::optional<UserVideoAd>> ApiServices::ConsumeAdAsync() {
  return Call<std::optional<UserVideoAd>>(Failures::Wrapped, Get(paths::ConsumeAd));
}

// A typed code cannot reach into another path: "A/B?" is sent as "A%2FB%3F".
Task<std::optional<CodeConsumedResult>> ApiServices::ConsumeGiftCode(const QString& giftCode) {
  return Call<std::optional<CodeConsumedResult>>(Failures::Wrapped, Get(paths::ConsumeGiftCodeUri, giftCode));
}

// The argument order must follow the template: 3 and "AB" give "user/ConsumeRefferalCode/3/AB".
Task<std::optional<FreeCoinConsumResult>> ApiServices::ConsumeReferralAsync(int freeCoinId,
                                                                            const QString& referralCode) {
  return Call<std::optional<FreeCoinConsumResult>>(Failures::Wrapped,
                                                   Get(paths::ConsumeRefferal, freeCoinId, referralCode));
}

Task<std::optional<FreeCoinConsumResult>> ApiServices::ConsumeFreeCoinAsync(int freeCoinId) {
  return Call<std::optional<FreeCoinConsumResult>>(Failures::Wrapped, Get(paths::ConsumeFreeCode, freeCoinId));
}

Task<std::optional<DailyAdsDto>> ApiServices::GetDailyAdStat() {
  return Call<std::optional<DailyAdsDto>>(Failures::Wrapped, Get(paths::GetDailyAdsStatUri));
}

Task<std::optional<ClaimVideoRewardResponse>> ApiServices::ClaimVideoReward() {
  return Call<std::optional<ClaimVideoRewardResponse>>(Failures::Wrapped, Get(paths::ClaimDailyAdsUri));
}

// The log line is a fixed text and carries nothing of the purchase.
Task<std::optional<PurchaseResult>> ApiServices::PurchaseVerifyAsync(const IAPBuyRequest& buyRequest) {
  qCDebug(BackendLog, "requesting verify IAP");
  return Call<std::optional<PurchaseResult>>(Failures::Wrapped, Post(paths::PurchasVerify, buyRequest));
}

Task<std::optional<PurchaseResult>> ApiServices::ConsumeFreePackageAsync(int packageId) {
  return Call<std::optional<PurchaseResult>>(Failures::Wrapped,
                                             Post(paths::ConsumeFreePackage, "packageId", packageId));
}

Task<std::optional<ConsumVM>> ApiServices::ConsumePaymentAsync(const VerifyConsumRequestParams& requestParams) {
  return Call<std::optional<ConsumVM>>(Failures::Wrapped, Post(paths::VerifyPaymentUri, requestParams));
}

// An empty answer is an empty list, so callers have no separate "none" to handle.
Task<std::vector<Payment>> ApiServices::GetPendingPaymentAsync(const GetPendingPaymentsParams& requestParams) {
  return Call<std::vector<Payment>>(Failures::Wrapped, Post(paths::GetPendingUri, requestParams));
}

Task<std::optional<ConversionResponse>> ApiServices::ConvertCoinToChip(const ConversionRequest& requestConfig) {
  return Call<std::optional<ConversionResponse>>(Failures::Wrapped, Post(paths::ChipConversionUri, requestConfig));
}

// From here on the operations use `PassedOn`: a caller that catches only `ApiException` will miss
// failures such as a `JsonError`.
Task<bool> ApiServices::SetRateUsAsync(const UserRateUs& rateUs) {
  return Call<bool>(Failures::PassedOn, Post(paths::RateUsUri, rateUs));
}

// Searching for "." or ".." sends nothing and fails with `std::invalid_argument`, which arrives
// unwrapped.
Task<std::optional<UserFriendsSearchVM>> ApiServices::PwfSearchUserAsync(const QString& searchString) {
  return Call<std::optional<UserFriendsSearchVM>>(Failures::PassedOn, Get(paths::PwfSearchUri, searchString));
}

Task<std::vector<UserFriendsListVM>> ApiServices::GetFriendsListAsync() {
  return Call<std::vector<UserFriendsListVM>>(Failures::PassedOn, Get(paths::FriendsListUri));
}

Task<bool> ApiServices::AddFriendAsync(const QString& friendUserId) {
  return Call<bool>(Failures::PassedOn, Post(paths::AddFriendUri, "friendId", friendUserId));
}

// All ids go out in one request and share one answer, so a false does not tell which of them
// failed. An empty list is sent as well.
Task<bool> ApiServices::RemoveFriendsAsync(const std::vector<QString>& friendsUserId) {
  return Call<bool>(Failures::PassedOn, Post(paths::DeleteFriendsUri, "friendsToRemove", friendsUserId));
}

// The answer must hold a `RoomConfig`, because `Call` parses the nested view options of this type;
// without it the call fails with a `JsonError`.
Task<FrindlyMatchInfo> ApiServices::CreateFriendlyMatchAsync(const FriendlyMatchRequestConfig& requestConfig) {
  return Call<FrindlyMatchInfo>(Failures::PassedOn, Post(paths::CreateFriendlyMatchUri, requestConfig));
}

Task<FrindlyMatchInfo> ApiServices::RequestJoinFriendlyMatchAsync(const QString& matchToken) {
  return Call<FrindlyMatchInfo>(Failures::PassedOn, Get(paths::RequestJoinFriendlyMatchUri, matchToken));
}

Task<std::vector<FriendlyMatchInvitationVM>> ApiServices::GetUserInvitationsAsync() {
  return Call<std::vector<FriendlyMatchInvitationVM>>(Failures::PassedOn, Get(paths::GetFriendlyMatchInvitationsUri));
}

Task<bool> ApiServices::CancelFriendlyMatchAsync(const QString& matchToken) {
  return Call<bool>(Failures::PassedOn, Get(paths::CancelFriendlyMatchUri, matchToken));
}

Task<bool> ApiServices::CancelFriendlyInvitationAsync(const QString& matchToken) {
  return Call<bool>(Failures::PassedOn, Get(paths::CancelFriendlyInvitation, matchToken));
}

Task<std::optional<EventForRoomVM>> ApiServices::GetRoomGameEventAsync(int roomId) {
  return Call<std::optional<EventForRoomVM>>(Failures::PassedOn, Get(paths::GetRoomGameEvent, roomId));
}

// False comes from the server's answer alone. A failed call throws, so it cannot be mistaken for a
// closed session.
Task<bool> ApiServices::CheckUserRoomSession(int roomId) {
  return Call<bool>(Failures::PassedOn, Get(paths::CheckSessionUri, roomId));
}

Task<std::optional<HokmTopPlayersLeaderBoard>> ApiServices::GetTopPlayersLeaderBoard() {
  return Call<std::optional<HokmTopPlayersLeaderBoard>>(Failures::PassedOn, Get(paths::GetTopPlayersUri));
}

}  // namespace zelmora::backend
