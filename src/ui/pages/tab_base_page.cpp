/*
 * Gathers a page's tab buttons and tab contents when its template is complete, and then shows one
 * tab at a time, matching contents by position and buttons by number.
 */
#include "ui/pages/tab_base_page.h"

#include "ui/layout/fill_parent.h"
#include "ui/pages/descendants.h"

namespace zelmora::ui {

TabBasePage::TabBasePage(QQuickItem* parent) : CommonUIBehaviour(parent) {
  setVisible(false);
}

void TabBasePage::componentComplete() {
  FillParent(*this);
  // Both lists are filled before the base completes, so that whatever it sets off finds them
  // ready.
  _tabButtons = DescendantsOf<TabButton>(*this);
  _tabPages = DescendantsOf<TabInPage>(*this);
  CommonUIBehaviour::componentComplete();
}

void TabBasePage::OpenTab(int tabNumber, IPageData /*pageData*/) {
  // The tab that was open before must not wake together with the page.
  for (int index = 0; TabInPage * tab : _tabPages) {
    if (index++ != tabNumber) tab->Hide();
  }
  SetActive(true);
  if (_tabPages.empty()) return;

  _currentTab = tabNumber;
  for (TabButton* button : _tabButtons) button->Active(tabNumber);
  // A number outside the list shows no content: with 3 tabs, 3 hides them all, yet it is kept as
  // the current tab.
  if (tabNumber >= 0 && tabNumber < std::ssize(_tabPages)) _tabPages[static_cast<std::size_t>(tabNumber)]->Show();
}

}  // namespace zelmora::ui
