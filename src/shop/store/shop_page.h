#pragma once

#include "ui/pages/page.h"

namespace zelmora::shop {

/// The main page that holds the coins, cards and avatars tabs. Its template is `ShopPageView`.
class ShopPage : public ui::Page {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::PageType GetPageType() const override { return ui::PageType::Shop; }
  void Show(ui::PageType currentPage, bool withAnimation, int tabNumber, ui::IPageData pageData) override;
  void Hide() override;
};

/// Chooses a tab of the shop.
class ShopTabButton : public ui::TabButton {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void ButtonClicked() override { _pagesManager->ShowPage(ui::PageType::Shop, true, Number()); }
};

}  // namespace zelmora::shop
