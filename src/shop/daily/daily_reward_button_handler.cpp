#include "shop/daily/daily_reward_button_handler.h"

#include "core/signals/menu_signals.h"
#include "core/time/time_handler.h"
#include "platform/async/wait.h"

namespace zelmora::shop {

void DailyRewardButtonHandler::Init(session::InitDataStore& initData) {
  const auto& reward = initData.GameInitData()->UserDailyReward;
  if (!reward) return SetActive(false);
  core::SignalManager::Get<core::OnDailyRewardRecievedSignal>().AddListener(
      this, [this](const records::DailyRewardResult& result) { ShowWhenDue(result.NextAvailableTime); });
  ShowWhenDue(reward->NextAvailableTime);
}

// It polls, because the server's clock is measured again whenever the game regains the focus.
Task<> DailyRewardButtonHandler::ShowWhenDue(DateTime nextAvailableTime) {
  CancelPreviousInitOperation();
  SetActive(false);
  while (core::TimeHandler::UtcNow() < nextAvailableTime) co_await Delay(1s, InitToken());
  SetActive(true);
}

}  // namespace zelmora::shop
