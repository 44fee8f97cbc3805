#pragma once

#include <optional>
#include <vector>

#include "backend/http/api_exception.h"
#include "backend/http/network_http_broker.h"
#include "records/friends.h"
#include "records/init_data.h"
#include "records/matchmaking.h"
#include "records/purchase.h"

namespace zelmora::backend {

struct ApiRequest;

/// The game backend's HTTP interface, one operation per endpoint.
///
/// Unless it says otherwise, an operation reports every failure as an `ApiException` named "api call exception". An
/// empty answer is none for an optional record, empty for a list or a text, and a failure for anything else.
class ApiServices : public Owner {
 public:
  explicit ApiServices(NetworkHttpBroker& broker);

  [[nodiscard]] NetworkHttpBroker& Broker() const { return _broker; }

  // Start-up.
  Task<DateTime> GetServerUtcAsync();
  Task<records::EmergencyVM> GetEmergencyAsync(const records::EmergencyParams& emergencyParams);
  Task<records::GameInitDataVM> GetGameInitDataAsync(records::GameInitParams gameInitParams);
  /// False for an `ApiException`; any other failure is passed on.
  Task<bool> SetCampaignStatus(records::TrackerData trackerData);

  // Matches.
  /// Gives the tracker id.
  Task<QString> RequestMatchAsync(int roomId);
  Task<std::optional<records::PrivateMatchMakingTracker>> TrackAsync(const QString& matchId);
  Task<bool> MatchCancelAsync(const QString& matchId, int mmWaitSec);
  Task<QString> GetRoomIdAsync(const QString& matchId);

  // Profile.
  Task<std::optional<records::UserNameChangeResult>> UpdateDisplayNameAsync(QString displayName);
  Task<bool> UpdateAvatarAsync(int avatar);
  /// Gives the step that the server now holds.
  Task<int> UpdateTutorialAsync(int step);
  Task<std::optional<records::EquiptedItems>> EquippedItemAsync(int packageId);
  Task<std::optional<records::ChangeEmailOrPhoneResult>> EditEmailAsync(const QString& newEmail);
  Task<std::optional<records::ChangeEmailOrPhoneResult>> EditPhoneAsync(const QString& newPhone);
  Task<std::optional<records::GetOtherUsersWithIsFriendStatus>> GetOtherUserInfo(const QString& otherUserId);
  Task<std::optional<records::HokmLeaderboard>> GetLeaderboardAsync(records::LeaderboardType leaderboardType,
                                                                    std::optional<int> leagueMaxTrophy);

  // Rewards.
  Task<std::optional<records::UserNewLvlsAndPrize>> UserPrizeConsumeAsync(std::int64_t prizeId);
  Task<std::optional<records::WofConsumeResult>> ConsumeWofAsync();
  Task<std::optional<records::DailyRewardResult>> ConsumeDailyRewardAsync();
  Task<std::optional<records::UserVideoAd>> ConsumeAdAsync();
  Task<std::optional<records::CodeConsumedResult>> ConsumeGiftCode(const QString& giftCode);
  Task<std::optional<records::FreeCoinConsumResult>> ConsumeReferralAsync(int freeCoinId, const QString& referralCode);
  Task<std::optional<records::FreeCoinConsumResult>> ConsumeFreeCoinAsync(int freeCoinId);
  Task<std::optional<records::DailyAdsDto>> GetDailyAdStat();
  Task<std::optional<records::ClaimVideoRewardResponse>> ClaimVideoReward();

  // Purchases.
  Task<std::optional<records::PurchaseResult>> PurchaseVerifyAsync(const records::IAPBuyRequest& buyRequest);
  Task<std::optional<records::PurchaseResult>> ConsumeFreePackageAsync(int packageId);
  Task<std::optional<records::ConsumVM>> ConsumePaymentAsync(const records::VerifyConsumRequestParams& requestParams);
  Task<std::vector<records::Payment>> GetPendingPaymentAsync(const records::GetPendingPaymentsParams& requestParams);
  Task<std::optional<records::ConversionResponse>> ConvertCoinToChip(const records::ConversionRequest& requestConfig);

  // These pass the broker's failures on as they are.
  Task<bool> SetRateUsAsync(const records::UserRateUs& rateUs);
  Task<std::optional<records::UserFriendsSearchVM>> PwfSearchUserAsync(const QString& searchString);
  Task<std::vector<records::UserFriendsListVM>> GetFriendsListAsync();
  Task<bool> AddFriendAsync(const QString& friendUserId);
  Task<bool> RemoveFriendsAsync(const std::vector<QString>& friendsUserId);
  Task<records::FrindlyMatchInfo> CreateFriendlyMatchAsync(const records::FriendlyMatchRequestConfig& requestConfig);
  Task<records::FrindlyMatchInfo> RequestJoinFriendlyMatchAsync(const QString& matchToken);
  Task<std::vector<records::FriendlyMatchInvitationVM>> GetUserInvitationsAsync();
  Task<bool> CancelFriendlyMatchAsync(const QString& matchToken);
  Task<bool> CancelFriendlyInvitationAsync(const QString& matchToken);
  Task<std::optional<records::EventForRoomVM>> GetRoomGameEventAsync(int roomId);
  /// Whether the user's session in that room is still open.
  Task<bool> CheckUserRoomSession(int roomId);
  Task<std::optional<records::HokmTopPlayersLeaderBoard>> GetTopPlayersLeaderBoard();

  /// Raised when the backend no longer accepts the session. The call that met the refusal still fails.
  Event<> OnUnauthorizedCall;

 private:
  enum class Failures { Wrapped, PassedOn };

  template <class Answer>
  Task<Answer> Call(Failures failures, ApiRequest request);

  NetworkHttpBroker& _broker;
};

}  // namespace zelmora::backend
