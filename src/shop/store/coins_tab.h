#pragma once

#include "shop/freecoins/coins_tab_free_section_handler.h"
#include "shop/store/coins_tab_purchasable_handler.h"
#include "ui/pages/tab_in_page.h"

namespace zelmora::shop {

/// The shop's first tab: coins for money, and below them the free ones. Its template is `CoinsTabView`.
class CoinsTab : public ui::TabInPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::shop::CoinsTabPurchasableHandler, purchasableHandler)
  ZELMORA_REFERENCE(zelmora::shop::CoinsTabFreeSectionHandler, freeSectionHandler)

 public:
  void Show() override {
    TabInPage::Show();
    _purchasableHandler->OnShow();
    _freeSectionHandler->OnShow();
  }
};

}  // namespace zelmora::shop
