/*
 * Supplies the path templates that `ApiRequest::Url` fills in before a call is sent. The numbers
 * in braces are positional: the first value handed to `Get` in api_services.cpp goes to {0} and
 * the second to {1}, so a template and its call must change together. The views point at string
 * literals, which live as long as the program, so a request can hold one without a copy.
 */
#pragma once

#include <QStringView>

/// The backend's paths, relative to its base address. It routes by them letter for letter, misspellings included.
namespace zelmora::backend::paths {

// The player count is fixed in the text and only the room varies: room 7 gives
// "matchmaking/request/7?isFourPlayer=true".
inline constexpr QStringView MatchMakingUri = u"matchmaking/request/{0}?isFourPlayer=true";
inline constexpr QStringView TrackUri = u"matchmaking/track/{0}?maxWait={1}&isFourPlayer=true";
// Match "abc" with a wait of 35 gives "matchmaking/cancel/abc?mmWaitSec=35".
inline constexpr QStringView MatchCancelUri = u"matchmaking/cancel/{0}?mmWaitSec={1}";
inline constexpr QStringView GetRoomIdUri = u"room-url/{0}";
inline constexpr QStringView GetLeaderboardUri = u"Leaderboard/getLeaderboard/v2/{0}?leagueMaxTrophy={1}";
inline constexpr QStringView GetTopPlayersUri = u"Leaderboard/getTopPlayers";
inline constexpr QStringView PurchasVerify = u"Purchas/Verify";
inline constexpr QStringView ConsumeWof = u"Meta/ConsumeWof/v2";
inline constexpr QStringView ConsumeAd = u"Meta/ConsumeAd";
inline constexpr QStringView ConsumeGiftCodeUri = u"Meta/ConsumeGiftCode/{0}";
inline constexpr QStringView ConsumeFreePackage = u"Purchas/ConsumeFreePackage";
inline constexpr QStringView RequestPaymentUri = u"Payment/Request";
inline constexpr QStringView VerifyPaymentUri = u"Payment/Verify";
inline constexpr QStringView GetPendingUri = u"Payment/GetPending";
inline constexpr QStringView GetRoomGameEvent = u"gameEvent/GetRoomEvent/{0}";
inline constexpr QStringView GetNow = u"General/GetNow";
inline constexpr QStringView GetInitData = u"General/InitData";
inline constexpr QStringView EmergencyUri = u"General/Emergency";
inline constexpr QStringView SetCampaignStatusUri = u"user/SetCampaignStatus";
// The free coin id comes first and the referral code second.
inline constexpr QStringView ConsumeRefferal = u"user/ConsumeRefferalCode/{0}/{1}";
inline constexpr QStringView ConsumeFreeCode = u"user/ConsumeFreeCoin/{0}";
inline constexpr QStringView UpdateDisplayName = u"user/updateDisplayName";
inline constexpr QStringView UpdateUserAvatar = u"user/updateUserAvatar";
inline constexpr QStringView UserPrizeConsume = u"user/userPrizeConsume";
inline constexpr QStringView EquipptItem = u"user/equipptItem";
inline constexpr QStringView ChangeEmail = u"user/changeEmail/{0}";
inline constexpr QStringView ChangePhone = u"user/changePhone/{0}";
inline constexpr QStringView UpdateTutorialStepUri = u"user/updateTutorialStep";
// `UpdateTutorialAsync` posts here, not to the similarly named path above.
inline constexpr QStringView UpdateTutorialUri = u"user/updateTutorial";
inline constexpr QStringView RateUsUri = u"user/SetRateUs";
inline constexpr QStringView CheckSessionUri = u"user/checkSession/{0}";
inline constexpr QStringView GetDailyAdsStatUri = u"user/getDailyAdsStat";
inline constexpr QStringView ClaimDailyAdsUri = u"user/claimDailyAd";
// The search text stays one segment: "a/b" is sent as "PWF/search/a%2Fb".
inline constexpr QStringView PwfSearchUri = u"PWF/search/{0}";
inline constexpr QStringView FriendsListUri = u"PWF/friendsList";
inline constexpr QStringView AddFriendUri = u"PWF/addFriend";
inline constexpr QStringView DeleteFriendsUri = u"PWF/DeleteFriends";
inline constexpr QStringView CreateFriendlyMatchUri = u"matchmaking/pwf/create";
inline constexpr QStringView RequestJoinFriendlyMatchUri = u"matchmaking/pwf/join/{0}";
inline constexpr QStringView GetFriendlyMatchInvitationsUri = u"matchmaking/pwf/Invitations";
inline constexpr QStringView CancelFriendlyMatchUri = u"matchmaking/pwf/cancel/{0}";
// Takes a `matchToken` just as the cancel path above does, so a mix-up of the two would still
// compile and format.
inline constexpr QStringView CancelFriendlyInvitation = u"matchmaking/pwf/invitationCancel/{0}";
inline constexpr QStringView ConsumeDayliReward = u"Meta/ConsumeDayliReward";
inline constexpr QStringView GetLocalLeaderboard = u"gameEvent/getlocalleaderboard";
inline constexpr QStringView GetOtherUserInfoUri = u"user/getOtherUserProfile/{0}";
inline constexpr QStringView ChipConversionUri = u"chip/convert-coin-to-chip";

}  // namespace zelmora::backend::paths
