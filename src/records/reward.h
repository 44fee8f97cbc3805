#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::records {

enum class FreeCoinType { Refferal = 0, Instagram = 1, WOF = 2, GiftCode = 3, enterRefferal = 4, DailyReward = 5 };
ZELMORA_ENUM(FreeCoinType, Refferal, Instagram, WOF, GiftCode, enterRefferal, DailyReward);

enum class DailySuit { Hearts = 1, Diamonds = 2, Clubs = 3, Spades = 4 };
ZELMORA_ENUM(DailySuit, Hearts, Diamonds, Clubs, Spades);

/// A free-coin offer.
struct FreeCoinsDto {
  int id = 0;
  FreeCoinType type{};
  QString title;  ///< A localization key.
  QString message;
  QString data;  ///< The address that a social-link offer opens.
  QString icon;
  std::optional<int> coins;
  bool is_active = false;
  std::optional<int> segmetn_id;
};
ZELMORA_RECORD(FreeCoinsDto, id, type, title, message, data, icon, coins, is_active, segmetn_id);

/// The answer to a referral code or a social-link offer.
struct FreeCoinConsumResult {
  bool IsSuccess = false;
  QString Message;
  int CoinBefor = 0;
  int CoinAfter = 0;
};
ZELMORA_RECORD(FreeCoinConsumResult, IsSuccess, Message, CoinBefor, CoinAfter);

/// The answer to a gift code.
struct CodeConsumedResult {
  bool IsSuccess = false;
  int BeforCoin = 0;
  int AfterCoin = 0;
  QString Message;
  std::vector<int> OwnedItems;
};
ZELMORA_RECORD(CodeConsumedResult, IsSuccess, BeforCoin, AfterCoin, Message, OwnedItems);

/// The coins that one suit wins in the daily reward.
struct DailySuitReward {
  records::DailySuit DailySuit{};
  int Prize = 0;
};
ZELMORA_RECORD(DailySuitReward, DailySuit, Prize);

/// The daily reward. The server decides the next play's suit in advance.
struct UserDailyReward {
  DateTime NextAvailableTime;
  DailySuit UserReward{};
  std::vector<DailySuitReward> DailySuitRewards;
};
ZELMORA_RECORD(UserDailyReward, NextAvailableTime, UserReward, DailySuitRewards);

/// The answer to a play of the daily reward; the time and the suit are those of the next play.
struct DailyRewardResult {
  DateTime NextAvailableTime;
  DailySuit UserReward{};
  int CoinsBefore = 0;
  int CoinsAfter = 0;
};
ZELMORA_RECORD(DailyRewardResult, NextAvailableTime, UserReward, CoinsBefore, CoinsAfter);

/// One slot of the wheel of fortune.
struct WOFItem {
  int Prize = 0;
  int ChancePercentage = 0;
};
ZELMORA_RECORD(WOFItem, Prize, ChancePercentage);

/// The wheel of fortune.
struct UserWOF {
  DateTime NextAvailableTime;
  double HoursToActivate = 0;
  int Prize = 0;  ///< The index in `Items` that the next spin lands on.
  bool IsPremium = false;
  std::optional<int> PremiumPackageId;
  std::vector<WOFItem> Items;
  int Counts = 0;
};
ZELMORA_RECORD(UserWOF, NextAvailableTime, HoursToActivate, Prize, IsPremium, PremiumPackageId, Items, Counts);

/// The answer to a spin.
struct WofConsumeResult {
  std::optional<UserWOF> NextWOF;
  int CoinsBefor = 0;
  int CoinsAfter = 0;
};
ZELMORA_RECORD(WofConsumeResult, NextWOF, CoinsBefor, CoinsAfter);

/// The limit on rewarded videos.
struct UserVideoAd {
  DateTime NextAvailableDate;
  int WatchLimitRemain = 0;
  int Prize = 0;
};
ZELMORA_RECORD(UserVideoAd, NextAvailableDate, WatchLimitRemain, Prize);

/// Today's rewarded videos.
struct DailyAdsDto {
  bool IsActive = false;
  int AvailableAdsCount = 0;
  int RewardValue = 0;
  DateTime NextAvailableAdsDate;
};
ZELMORA_RECORD(DailyAdsDto, IsActive, AvailableAdsCount, RewardValue, NextAvailableAdsDate);

/// The answer to a watched video.
struct ClaimVideoRewardResponse {
  bool IsSuccess = false;
  int TotalCoins = 0;
  std::optional<DailyAdsDto> NewDailyAds;
};
ZELMORA_RECORD(ClaimVideoRewardResponse, IsSuccess, TotalCoins, NewDailyAds);

}  // namespace zelmora::records
