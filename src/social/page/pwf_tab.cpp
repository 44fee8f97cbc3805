/*
 * Gives the tabs a common way to load friends, read the configuration and enter a room.
 * LoadFriends guards FetchFriends with the touch block and decides afterwards whether an
 * unfinished load counts as a failure.
 */
#include "social/page/pwf_tab.h"

#include "core/log/logger.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"

namespace zelmora::social {

// Returned by value, since value_or yields a temporary to which a reference would not survive.
records::ConfigData PwfTab::Config() const {
  return _initData->GameInitData()->Config.value_or(records::AppConfigDto::DefualtConfig).config_data;
}

Task<> PwfTab::LoadFriends(PwfFriendsListView* list) {
  // Each load takes a fresh token, which tells it after the wait whether a later one has replaced
  // it.
  const CancellationToken load = _latestLoad.Renew();
  try {
    if (co_await _touchBlock->RunAsync(std::bind_front(&PwfTab::FetchFriends, this, list))) co_return;
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
  // A load that another one has taken over from, here or on the tab that a link opened, has not failed.
  if (load.IsCancellationRequested() || !IsActive()) co_return;
  list->ClearList();
  ShowMessage(FailedResponseText);
}

Task<> PwfTab::FetchFriends(PwfFriendsListView* list, CancellationToken cancel) {
  const auto entries = co_await WithCancellation(_clientApiService->GetFriendsListAsync(), cancel);
  std::vector<FriendViewModel> models;
  models.reserve(entries.size());
  for (const auto& entry : entries) models.push_back(FriendViewModel::CreateFriendModel(entry));
  // The list is touched only once the full answer is in, so a cancelled or failed fetch leaves the
  // old rows for LoadFriends to judge.
  list->UpdateFriends(std::move(models));
}

void PwfTab::EnterRoom(FriendlyMatchMakingShowData room) {
  if (!HaveEnoughCurrency(Config().PWFEntry, records::BuyableCurrencyType::Coin)) {
    return ShowShopMessage(localization::GameLocalization::Translate(
        localization::LocalizationKeys::Alert::NotEnoughCoinToPlayWithFrineds));
  }
  // Set here, so callers need not fill in the touch block themselves.
  room.TouchBlock = _touchBlock;
  _dialogManager->ShowDialog({.Type = ui::DialogType::FriendlyMatchMaking, .AfterShowData = std::move(room)});
}

}  // namespace zelmora::social
