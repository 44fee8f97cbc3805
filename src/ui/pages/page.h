#pragma once

#include <QQuickItem>

#include "platform/tween/tween.h"
#include "session/analytics/analytics_manager.h"
#include "ui/blocker/touch_block.h"
#include "ui/pages/tab_base_page.h"

namespace zelmora::ui {

/// One of the main pages, which lie side by side in the order of their types and slide into view.
class Page : public TabBasePage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every page has a class of its own.")

 public:
  using TabBasePage::TabBasePage;

  [[nodiscard]] virtual PageType GetPageType() const = 0;

  /// Called on every page: `currentPage` opens, and the others take their places beside it.
  virtual void Show(PageType currentPage, bool withAnimation, int tabNumber, IPageData pageData);
  void OpenTab(int tabNumber, IPageData pageData) override;

  /// The distance between two neighbouring pages.
  void SetDistance(double distance) { _distance = distance; }

 protected:
  ITouchBlock* _touchBlock = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;

 private:
  void Init(ITouchBlock& touchBlock, session::IAnalyticsManager& analyticsManager);
  void Move(PageType currentPage, bool withAnimation);

  Injection _injection{this, &Page::Init};
  double _distance = 0;
  Tween _tween;
};

}  // namespace zelmora::ui
