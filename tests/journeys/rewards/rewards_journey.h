#pragma once

#include "journeys/shop/shop_journey.h"
#include "session/store/init_data_store.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::test {

using standin::JsonArray;
using standin::JsonObject;

/// The steps that the journeys of the celebrations and the free coins share.
class RewardsJourney : public ShopJourney {
 protected:
  standin::RewardState& Rewards() { return Server().Shop().Rewards().StateOf(Player()); }
  int Requests(const std::string& name) { return static_cast<int>(Server().Log().Count(name)); }

  /// Starts at the home page, for a player whose daily reward is not due.
  void StartUndisturbed() {
    PostponeDailyReward(*this);
    StartAtHome(*this);
  }

  void WaitUntilGone(const QString& path) {
    ASSERT_TRUE(AdvanceUntil([&] { return !IsShown(path); }, 15s)) << path.toStdString();
  }

  std::size_t FaceUpCards() { return FindAll(u"Card/Front"_s).size(); }

  void TurnACard() {
    Tap(FindAll(u"Card/Back"_s).front());
    Advance(500ms);
  }

  /// Turns cards until the client asks for the reward.
  void PlayDailyCards() {
    const int before = Requests(DailyCall);
    while (Requests(DailyCall) == before && IsShown(u"Card/Back"_s)) TurnACard();
  }

  static constexpr const char* DailyCall = "Meta/ConsumeDayliReward";
};

class BilingualRewardsJourney : public RewardsJourney, public testing::WithParamInterface<Tongue> {
 public:
  BilingualRewardsJourney() { Speak(GetParam()); }
};

}  // namespace zelmora::test
