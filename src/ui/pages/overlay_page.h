#pragma once

#include <QQuickItem>

#include "session/analytics/analytics_manager.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/counter_hosts.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/tab_base_page.h"

namespace zelmora::ui {

/// A screen that takes the place of the main pages until its `CloseButton` leads back. Its template is named after its
/// type, as `LeagueOverlay.qml` for `League`, and is instantiated when it is first asked for.
class OverlayPage : public TabBasePage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every overlay has a class of its own.")
  ZELMORA_PROPERTY(bool, hideHeaderOnOpen, HideHeaderOnOpen)

 public:
  using TabBasePage::TabBasePage;

  [[nodiscard]] virtual OverlayPageType GetOverlayPageType() const = 0;

  void OpenTab(int tabNumber, IPageData pageData) override;
  void Hide() override;
  /// Goes back to the overlay or the page that was shown before.
  void RequestHidePage() { _pagesManager->HideOverlayPages(); }

 protected:
  void componentComplete() override;

  /// For the touch blocker during the overlay's calls.
  [[nodiscard]] static QString WaitForServerResponseText();

  ITouchBlock* _touchBlock = nullptr;
  IDialogManager* _dialogManager = nullptr;
  session::InitDataStore* _initData = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  IMainMenuHeader* _mainMenuHeader = nullptr;
  session::Wallet* _wallet = nullptr;
  /// What the last `OpenTab` was given.
  IPageData _pageData;

 private:
  void Init(ITouchBlock& touchBlock, IDialogManager& dialogManager, session::InitDataStore& initData,
            session::IAnalyticsManager& analyticsManager, IMainMenuHeader& mainMenuHeader, session::Wallet& wallet);

  Injection _injection{this, &OverlayPage::Init};
};

}  // namespace zelmora::ui
