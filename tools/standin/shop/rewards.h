#pragma once

#include <map>
#include <set>
#include <string>

#include "standin/server/world.h"

namespace zelmora::standin {

/// Where one user stands with the free coins that come back in time.
struct RewardState {
  platform::UtcTime NextSpin;
  /// The index of the slice that the next spin lands on.
  int WheelSlice = 0;
  platform::UtcTime NextDailyReward;
  /// The suit that the next daily reward wins, 1 to 4.
  int DailySuit = 1;
  platform::UtcTime NextAds;
  int AdsLeft = 0;
  std::set<std::string> UsedGiftCodes;
};

/// Free coins: the wheel, the daily reward, videos, gift codes and the once-only offers.
class Rewards {
 public:
  explicit Rewards(World& world);

  RewardState& StateOf(const Account& user);

  /// A `UserWOF`.
  JsonObject WheelRecord(const Account& user);
  /// A `UserDailyReward`.
  JsonObject DailyRewardRecord(const Account& user);
  /// A `DailyAdsDto`.
  JsonObject AdsRecord(const Account& user);

 private:
  JsonValue Spin(const Request& request);
  JsonValue ClaimDailyReward(const Request& request);
  JsonValue ClaimAd(const Request& request);
  JsonValue VideoState(const Request& request);
  JsonValue RedeemGiftCode(const Request& request);
  JsonValue RedeemReferral(const Request& request);
  JsonValue ClaimOffer(const Request& request);

  int DrawSlice();
  int DrawSuit() { return 1 + _world.Pick(4); }
  platform::UtcTime AfterWaitOf(std::string_view section) const;

  World& _world;
  std::map<std::string, RewardState> _states;
};

}  // namespace zelmora::standin
