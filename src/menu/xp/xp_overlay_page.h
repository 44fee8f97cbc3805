/*
 * Declares the page that walks the player through the waiting level-up prizes. The claim button
 * enters at `ClaimPrizeClicked`, whose task runs on by itself and deals with its own failures.
 */
#pragma once

#include <QQuickItem>

#include "backend/api/client_api_service.h"
#include "ui/currency/splash_manager.h"
#include "ui/pages/overlay_page.h"

namespace zelmora::menu {

/// Shows the unclaimed level-up prizes, one level at a time, and closes itself when none is left.
class XPOverlayPage : public ui::OverlayPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, nextLevelText)
  ZELMORA_REFERENCE(QQuickItem, prizeViewParent)

 public:
  using OverlayPage::OverlayPage;

  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override { return ui::OverlayPageType::XP; }
  void OpenTab(int tabNumber, ui::IPageData pageData) override;

  Q_INVOKABLE void ClaimPrizeClicked() { ClaimNextPrize(); }

 private:
  void Init(backend::ClientApiService* api, ui::ISplashManager& splashManager);
  // Fills the page from the user's current prizes, or hides it when there are none.
  void HandlePrizes();
  void HidePage();
  Task<> AskForRatingOnceLanded();
  Task<> ClaimNextPrize();
  // Takes the prize by value, since the task outlives the caller's statement and the stored prizes
  // change while it runs.
  Task<> Claim(records::UserPrizeViewModel prize, CancellationToken cancel);

  Injection _injection{this, &XPOverlayPage::Init};
  backend::ClientApiService* _clientApiService = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
};

}  // namespace zelmora::menu
