/*
 * Serves the free coins: timed rewards that return after a wait, and gift codes and offers that
 * each user can take once. The handlers for timed rewards and gift codes get their per-user record
 * from `StateOf`, which creates and refreshes it, while used offers are kept on the account
 * itself. The results of the wheel and the daily reward are drawn one round ahead, so a record can
 * show the next prize before it is claimed.
 */
#include "standin/shop/rewards.h"

namespace zelmora::standin {

namespace {

// A null refusal means success: `IsSuccess` and `Message` both derive from it and cannot disagree.
JsonObject OfferResult(int coinsBefore, const Account& user, const JsonValue& refusal = nullptr) {
  return {
      {"IsSuccess", refusal.is_null()}, {"Message", refusal}, {"CoinBefor", coinsBefore}, {"CoinAfter", user.Coins}};
}

}  // namespace

Rewards::Rewards(World& world) : _world(world) {
  const RouteTable routes(world.Routes, this);
  routes.Get("Meta/ConsumeWof/v2", &Rewards::Spin);
  routes.Get("Meta/ConsumeDayliReward", &Rewards::ClaimDailyReward);
  routes.Get("Meta/ConsumeAd", &Rewards::VideoState);
  routes.Get("Meta/ConsumeGiftCode/{text}", &Rewards::RedeemGiftCode);
  // The offer's number comes first in the path, as it does in the route below, so `RedeemReferral`
  // can pass its request on to `ClaimOffer` unchanged.
  routes.Get("user/ConsumeRefferalCode/{int}/{text}", &Rewards::RedeemReferral);
  routes.Get("user/ConsumeFreeCoin/{int}", &Rewards::ClaimOffer);
  routes.Get("user/getDailyAdsStat", [this](const Request& request) { return AdsRecord(request.User()); });
  routes.Get("user/claimDailyAd", &Rewards::ClaimAd);
}

RewardState& Rewards::StateOf(const Account& user) {
  // Map entries do not move when others are added, so callers may keep the returned reference.
  const auto [entry, isNew] = _states.try_emplace(user.Id);
  auto& state = entry->second;
  if (isNew) {
    // A minute in the past makes everything available to a new user at once.
    state.NextSpin = state.NextDailyReward = state.NextAds = _world.Now() - std::chrono::minutes(1);
    state.WheelSlice = DrawSlice();
    state.DailySuit = DrawSuit();
  }
  // Videos are refilled on access, not by a timer. A new user starts with none left and a date in
  // the past, so the first call already fills the day's number.
  if (state.AdsLeft == 0 && state.NextAds <= _world.Now()) state.AdsLeft = AsInt(_world.Content["Ads"].at("PerDay"));
  return state;
}

JsonObject Rewards::WheelRecord(const Account& user) {
  const auto& state = StateOf(user);
  const auto& wheel = _world.Content["Wheel"];
  return {{"NextAvailableTime", DateText(state.NextSpin)},
          {"HoursToActivate", wheel.at("WaitHours")},
          {"Prize", state.WheelSlice},
          {"Items", wheel.at("Items")}};
}

JsonObject Rewards::DailyRewardRecord(const Account& user) {
  const auto& state = StateOf(user);
  return {{"NextAvailableTime", DateText(state.NextDailyReward)},
          {"UserReward", state.DailySuit},
          {"DailySuitRewards", _world.Content["DailyReward"].at("Suits")}};
}

JsonObject Rewards::AdsRecord(const Account& user) {
  const auto& state = StateOf(user);
  const auto& ads = _world.Content["Ads"];
  return {{"IsActive", ads.at("IsActive")},
          {"AvailableAdsCount", state.AdsLeft},
          {"RewardValue", ads.at("RewardValue")},
          {"NextAvailableAdsDate", DateText(state.NextAds)}};
}

JsonValue Rewards::Spin(const Request& request) {
  auto& user = request.User();
  // The reference stays valid through the nested `WheelRecord` call below, which looks up the same
  // entry.
  auto& state = StateOf(user);
  // The wheel is ready from the exact moment of `NextSpin` on.
  if (_world.Now() < state.NextSpin) throw Refusal(409, "the wheel is not ready");
  const int before = user.Coins;
  // Pays the slice drawn earlier, the one `WheelRecord` has shown. This must come before the
  // redraw, or the coins would not match it.
  user.Coins += AsInt(_world.Content["Wheel"].at("Items").at(state.WheelSlice).at("Prize"));
  state.NextSpin = AfterWaitOf("Wheel");
  state.WheelSlice = DrawSlice();
  // The record is made after the redraw, so `NextWOF` describes the spin to come and not the one
  // just paid.
  return JsonObject{{"NextWOF", WheelRecord(user)}, {"CoinsBefor", before}, {"CoinsAfter", user.Coins}};
}

JsonValue Rewards::ClaimDailyReward(const Request& request) {
  auto& user = request.User();
  auto& state = StateOf(user);
  if (_world.Now() < state.NextDailyReward) throw Refusal(409, "the daily reward is not ready");
  const int before = user.Coins;
  // Suits count from 1 and the array from 0: suit 3 pays `Suits[2]`.
  user.Coins += AsInt(_world.Content["DailyReward"].at("Suits").at(state.DailySuit - 1).at("Prize"));
  state.NextDailyReward = AfterWaitOf("DailyReward");
  state.DailySuit = DrawSuit();
  return JsonObject{{"NextAvailableTime", DateText(state.NextDailyReward)},
                    {"UserReward", state.DailySuit},
                    {"CoinsBefore", before},
                    {"CoinsAfter", user.Coins}};
}

JsonValue Rewards::ClaimAd(const Request& request) {
  auto& user = request.User();
  auto& state = StateOf(user);
  // Unlike the wheel, an empty allowance is answered with `IsSuccess` false and not thrown as a
  // refusal.
  const bool granted = state.AdsLeft > 0;
  if (granted) {
    user.Coins += AsInt(_world.Content["Ads"].at("RewardValue"));
    // The wait starts with the last video. Until then `NextAds` keeps its old date.
    if (--state.AdsLeft == 0) state.NextAds = AfterWaitOf("Ads");
  }
  return JsonObject{{"IsSuccess", granted}, {"TotalCoins", user.Coins}, {"NewDailyAds", AdsRecord(user)}};
}

JsonValue Rewards::VideoState(const Request& request) {
  const auto& state = StateOf(request.User());
  return JsonObject{{"NextAvailableDate", DateText(state.NextAds)},
                    {"WatchLimitRemain", state.AdsLeft},
                    {"Prize", _world.Content["Ads"].at("RewardValue")}};
}

JsonValue Rewards::RedeemGiftCode(const Request& request) {
  auto& user = request.User();
  const int before = user.Coins;
  const auto* coins = _world.Content["GiftCodes"].as_object().if_contains(request.Values[0]);
  JsonValue refusal;
  if (!coins) {
    refusal = "Server/Error/WrongCode";
  } else if (!StateOf(user).UsedGiftCodes.insert(request.Values[0]).second) {
    refusal = "Server/Error/AlreadyClaimed";
  } else {
    user.Coins += AsInt(*coins);
  }
  return JsonObject{{"IsSuccess", refusal.is_null()},
                    {"BeforCoin", before},
                    {"AfterCoin", user.Coins},
                    {"Message", refusal},
                    {"OwnedItems", ArrayOf(user.OwnedItems)}};
}

// A referral code is the user id of whoever invited the player.
JsonValue Rewards::RedeemReferral(const Request& request) {
  auto& user = request.User();
  auto* inviter = _world.Accounts.Find(request.Values[1]);
  // Nobody can invite themselves, and an unknown inviter is refused before the offer is used up.
  if (!inviter || inviter == &user) return OfferResult(user.Coins, user, "Server/Error/WrongCode");
  auto result = ClaimOffer(request);
  // The inviter is paid when the player's own claim succeeds. As `ClaimOffer` accepts an offer
  // once per user, repeating the request pays neither of them again.
  if (result.at("IsSuccess").as_bool()) inviter->Coins += AsInt(_world.Content["Catalog"].at("referral_prize"));
  return result;
}

JsonValue Rewards::ClaimOffer(const Request& request) {
  auto& user = request.User();
  const int before = user.Coins;
  const auto* offer = _world.Content.Find("FreeCoins", request.IntValue(0));
  // An offer without a coin amount counts as missing. This check precedes the insert, so such a
  // request does not mark the offer as used.
  if (!offer || offer->at("coins").is_null()) return OfferResult(before, user, "Server/Error/NoSuchItem");
  if (!user.UsedOffers.insert(request.IntValue(0)).second) {
    return OfferResult(before, user, "Server/Error/AlreadyClaimed");
  }
  user.Coins += AsInt(offer->at("coins"));
  return OfferResult(before, user);
}

// Walks the slices, taking each one's chance off a roll from 0 to 99. With chances 50, 30 and 20,
// a roll of 60 becomes 10 and then -20, so slice 1 wins.
int Rewards::DrawSlice() {
  int roll = _world.Pick(100);
  int slice = 0;
  for (const auto& item : _world.Content["Wheel"].at("Items").as_array()) {
    roll -= AsInt(item.at("ChancePercentage"));
    if (roll < 0) return slice;
    ++slice;
  }
  // Reached when the chances add up to no more than the roll; the first slice then stands in.
  return 0;
}

platform::UtcTime Rewards::AfterWaitOf(std::string_view section) const {
  // The wait runs from the moment of the claim, so claiming late moves the next date back as well.
  return _world.Now() + std::chrono::hours(AsInt(_world.Content[section].at("WaitHours")));
}

}  // namespace zelmora::standin
