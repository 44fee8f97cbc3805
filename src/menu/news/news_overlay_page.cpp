/*
 * Fills the news and inbox lists from the sign-in data and opens the overlay on the chosen tab.
 * `Records` brings both sources to one record type, so that `Show` can treat the tabs alike.
 */
#include "menu/news/news_overlay_page.h"

#include "core/signals/menu_signals.h"
#include "localization/game_localization.h"
#include "platform/scene/templates.h"

namespace zelmora::menu {

std::vector<records::UsersInboxDto> NewsTab::Records() const {
  const auto& initData = *_initData->GameInitData();
  if (Type() == NewsType::Inbox) return initData.UserInboxs.value_or(std::vector<records::UsersInboxDto>());

  const bool persian = localization::GameLocalization::IsRtl();
  std::vector<records::UsersInboxDto> news;
  for (const auto& notice : initData.Notices.value_or(std::vector<records::NoticeDto>())) {
    // Notices of other kinds are skipped, and the language is the one in use when the list is
    // filled.
    if (notice.notice_type != records::NoticeDto::NewsType) continue;
    news.push_back({.id = notice.id,
                    .created_at = notice.create_at,
                    .title = persian ? notice.title_persian : notice.title_english,
                    .message = persian ? notice.message_persian : notice.message_english,
                    .buttonsCasted = notice.buttonsCasted});
  }
  return news;
}

void NewsTab::Show() {
  TabInPage::Show();
  // Must come before the filling: `Setup` marks an item as seen, so refreshing the new items
  // afterwards would hide their badges at once.
  for (auto* item : _newsItems) item->RefreshUI();
  if (std::exchange(_isFilledBefore, true)) return;

  for (const auto& record : Records()) {
    _newsItems.push_back(Instantiate<NewsItem>(u"NewsEntry"_s, _itemsParent));
    _newsItems.back()->Setup(record, Type());
  }
  _thereIsNoNewsMessage->setVisible(_newsItems.empty());
}

void NewsTabButton::ButtonClicked() {
  core::SignalManager::Get<core::OnNewsTabOpenedSignal>().Dispatch();
  _pagesManager->ShowOverlayPage(ui::OverlayPageType::News, Number());
}

}  // namespace zelmora::menu
