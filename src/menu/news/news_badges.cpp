/*
 * Shows and hides the badges that lead to unseen news, linked by signals instead of by references
 * to each other. Clearing a tab's badge also tells the settings badge to go, while opening the
 * news hides the badge on its entry.
 */
#include "menu/news/news_badges.h"

#include "core/signals/menu_signals.h"

namespace zelmora::menu {

void NewsExclamationMark::Init(session::InitDataStore& initData) {
  _initData = &initData;
  core::SignalManager::Get<core::OnNewsTabOpenedSignal>().AddListener(this, &NewsExclamationMark::HideExclamationMark);
}

void SettingExclamationMark::Init(session::InitDataStore& initData) {
  _exclamationMark->setVisible(initData.IsThereAnyNewNews());
  core::SignalManager::Get<core::OnUnreadMessageSeenSignal>().AddListener(this,
                                                                          &SettingExclamationMark::HideExclamationMark);
}

void NewsTabExclamationMark::Init(session::InitDataStore& initData) {
  _newsTabButton->OnButtonClicked.Subscribe(this, &NewsTabExclamationMark::Clear);
  const auto& inbox = initData.GameInitData()->UserInboxs;
  const auto isUnseen = [](const records::UsersInboxDto& message) {
    return !SeenIds(NewsType::Inbox).Contains(message.id);
  };
  const bool hasUnseen = _newsTabButton->Type() == NewsType::Inbox && inbox && std::ranges::any_of(*inbox, isUnseen);
  hasUnseen ? ShowExclamationMark() : Clear();
}

// Runs on a click and also from `Init` when the tab has nothing unseen, so the settings badge can
// go without a click.
void NewsTabExclamationMark::Clear() {
  core::SignalManager::Get<core::OnUnreadMessageSeenSignal>().Dispatch();
  HideExclamationMark();
}

}  // namespace zelmora::menu
