#pragma once

#include <gmock/gmock.h>

#include "core/prefs/prefs.h"
#include "liveops/events/control/live_ops_controller.h"
#include "session/wallet/wallet.h"
#include "standin/liveops/races.h"
#include "support/journey/menu_steps.h"

namespace zelmora::test {

using standin::Fault;

/// A player with 800 coins, and the stand-in's two races: a free one in spades and one for 500 coins in hearts.
class RaceJourney : public Journey {
 public:
  static constexpr int FreeRace = 1;
  static constexpr int PaidRace = 2;

  RaceJourney() {
    Server().Content()["Races"] = standin::GameContent()["Races"];
    Player().Coins = 800;
    PostponeDailyReward(*this);
  }

  standin::JsonObject& Race(int id) { return Server().Content().Find("Races", id)->as_object(); }
  standin::Races& Races() { return Server().Races(); }
  liveops::LiveOpsController& Controller() { return Get<liveops::LiveOpsController>(); }
  int ListCalls() { return Server().Log().Count("GetActiveLiveOps"); }

  /// Changes every event of every list that the server sends.
  void EditEvents(std::function<void(standin::JsonObject&)> edit) {
    Server().Inject("GetActiveLiveOps", Fault::Edit([edit = std::move(edit)](standin::JsonValue& events) {
                                          for (auto& event : events.as_array()) edit(event.as_object());
                                        }).Always());
  }

  void CloseDialog() { Tap(u"CloseMark"_s); }

  void JoinPaidRace() {
    Tap(u"GrandRaceButton"_s);
    Tap(u"RaceStart/Join"_s);
  }

  void WaitForText(const QString& key) {
    ASSERT_TRUE(AdvanceUntil([&] { return ShowsText(Translate(key)); }, 30s)) << TextOf().toStdString();
  }

  /// Once the last coin has landed, the wallet and the header say the same.
  void ExpectShownCoins(int coins) {
    Advance(2s);
    EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), coins);
    EXPECT_EQ(Get<ui::IMainMenuHeader>().CoinStatViewManager()->Value(), coins);
  }

  void Shoot(const QString& name) {
    Advance(400ms);
    ScreenshotEveryShape(u"race_"_s + name);
  }
};

class BilingualRaceJourney : public RaceJourney, public testing::WithParamInterface<Tongue> {
 public:
  BilingualRaceJourney() { Speak(GetParam()); }
};

}  // namespace zelmora::test
