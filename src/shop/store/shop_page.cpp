/*
 * Dispatches OnPromotionUpdated whenever the shop page is shown or hidden, after the base class's
 * call has returned, so listeners react to the page's new state.
 */
#include "shop/store/shop_page.h"

#include "core/signals/menu_signals.h"

namespace zelmora::shop {

void ShopPage::Show(ui::PageType currentPage, bool withAnimation, int tabNumber, ui::IPageData pageData) {
  Page::Show(currentPage, withAnimation, tabNumber, std::move(pageData));
  core::SignalManager::Get<core::OnPromotionUpdated>().Dispatch();
}

void ShopPage::Hide() {
  Page::Hide();
  core::SignalManager::Get<core::OnPromotionUpdated>().Dispatch();
}

}  // namespace zelmora::shop
