#pragma once

#include <vector>

#include <QQuickItem>

#include "core/behaviour/common_ui_behaviour.h"
#include "ui/navigation/pages_manager_interface.h"
#include "ui/pages/tab_button.h"
#include "ui/pages/tab_in_page.h"

namespace zelmora::ui {

/// A screen of the menu. It may hold `TabButton`s and `TabInPage`s, which belong together in the template's order.
/// It fills its parent and is hidden until the navigator opens it.
class TabBasePage : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every page has a class of its own.")

 public:
  explicit TabBasePage(QQuickItem* parent = nullptr);

  virtual void OpenTab(int tabNumber, IPageData pageData);
  /// Every change of page calls this on every page, also on those that are hidden already.
  virtual void Hide() { SetActive(false); }

  [[nodiscard]] int CurrentTab() const { return _currentTab; }

 protected:
  void componentComplete() override;

  [[nodiscard]] const std::vector<TabInPage*>& TabPages() const { return _tabPages; }

  IPagesManager* _pagesManager = nullptr;

 private:
  void Init(IPagesManager& pagesManager) { _pagesManager = &pagesManager; }

  Injection _injection{this, &TabBasePage::Init};
  std::vector<TabButton*> _tabButtons;
  std::vector<TabInPage*> _tabPages;
  int _currentTab = 0;
};

}  // namespace zelmora::ui
