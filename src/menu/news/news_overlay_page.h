#pragma once

#include <vector>

#include <QQuickItem>

#include "menu/news/news_item.h"
#include "ui/pages/overlay_page.h"

namespace zelmora::menu {

/// The news for all players and the player's own inbox, in two tabs.
class NewsOverlayPage : public ui::OverlayPage {
  Q_OBJECT
  QML_ELEMENT

 public:
  using OverlayPage::OverlayPage;

  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override { return ui::OverlayPageType::News; }
};

/// One of the two lists. It fills itself when it is first shown.
class NewsTab : public ui::TabInPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, itemsParent)
  ZELMORA_REFERENCE(QQuickItem, thereIsNoNewsMessage)
  ZELMORA_PROPERTY(zelmora::menu::news::NewsType, newsType, Type)

 public:
  using TabInPage::TabInPage;

  void Show() override;

 private:
  [[nodiscard]] std::vector<records::UsersInboxDto> Records() const;

  std::vector<NewsItem*> _newsItems;
  bool _isFilledBefore = false;
};

/// Opens one of the two lists.
class NewsTabButton : public ui::TabButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(zelmora::menu::news::NewsType, newsType, Type)

 public:
  using TabButton::TabButton;

 private:
  void ButtonClicked() override;
};

}  // namespace zelmora::menu
