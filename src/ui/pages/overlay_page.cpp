/*
 * Wraps the shared tab page with what an overlay adds: a close button, header control and an
 * analytics report after the tab has opened. Hide shows the header again whether or not opening
 * hid it. Init must run before these methods, as they use its pointers unchecked.
 */
#include "ui/pages/overlay_page.h"

#include "localization/game_localization.h"
#include "localization/localization_keys.h"

namespace zelmora::ui {

void OverlayPage::Init(ITouchBlock& touchBlock, IDialogManager& dialogManager, session::InitDataStore& initData,
                       session::IAnalyticsManager& analyticsManager, IMainMenuHeader& mainMenuHeader,
                       session::Wallet& wallet) {
  _touchBlock = &touchBlock;
  _dialogManager = &dialogManager;
  _initData = &initData;
  _analyticsManager = &analyticsManager;
  _mainMenuHeader = &mainMenuHeader;
  _wallet = &wallet;
}

void OverlayPage::componentComplete() {
  // An overlay without a close button is allowed and simply gets no subscription.
  if (auto* close = GetCachedComponentInChildren<CloseButton>()) {
    close->OnButtonClicked.Subscribe(this, &OverlayPage::RequestHidePage);
  }
  TabBasePage::componentComplete();
}

void OverlayPage::OpenTab(int tabNumber, IPageData pageData) {
  // Copied before the base call, because the argument is moved away there.
  _pageData = pageData;
  if (HideHeaderOnOpen()) _mainMenuHeader->HideHeader(false, false);
  TabBasePage::OpenTab(tabNumber, std::move(pageData));
  _analyticsManager->OpenOverlayPage(EnumName(GetOverlayPageType()), tabNumber);
}

void OverlayPage::Hide() {
  TabBasePage::Hide();
  _mainMenuHeader->ShowHeader(true, true);
}

QString OverlayPage::WaitForServerResponseText() {
  return localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::WaitForServerResponse);
}

}  // namespace zelmora::ui
