/*
 * Leads to the daily reward page or just closes, and tells whoever supplied show data about both
 * the closing and the later destruction.
 */
#include "shop/daily/daily_reward_notification_dialog.h"

#include "shop/prompts/prompt_data.h"
#include "ui/navigation/navigation_signals.h"

namespace zelmora::shop {

void DailyRewardNotificationDialog::LetsGo() {
  core::SignalManager::Get<ui::OnOpenOverlayPageSignal>().Dispatch(ui::OverlayPageType::DailyReward, 0, {},
                                                                   std::nullopt, true);
  Close();
}

void DailyRewardNotificationDialog::Close() {
  // Keeps OnDialogClosed from being called again by a second Close.
  if (IsClosed()) return;
  Dialog::Close();
  const auto* data = DataAs<DailyRewardNotifyShowData>();
  // Both the data and its callbacks are optional.
  if (data && data->OnDialogClosed) data->OnDialogClosed();
}

void DailyRewardNotificationDialog::OnDestroy() {
  Dialog::OnDestroy();
  const auto* data = DataAs<DailyRewardNotifyShowData>();
  if (data && data->OnDialogGone) data->OnDialogGone();
}

}  // namespace zelmora::shop
