#pragma once

#include "backend/api/client_api_service.h"
#include "table/effects/particle_collection.h"
#include "ui/currency/splash_manager.h"
#include "ui/pages/overlay_page.h"
#include "ui/rewards/chest_view.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// Brings the player's prizes one after the other, each in a chest on a flying carpet, and claims them.
class ChestRewardOverlayPage : public ui::OverlayPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::ChestView, chest)
  ZELMORA_REFERENCE(zelmora::ui::CarpetView, carpet)
  ZELMORA_REFERENCE(QQuickItem, prizeViewParent)
  ZELMORA_REFERENCE(QQmlComponent, prizeItemTemplate)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, claimButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, clickToOpenChestButton)
  ZELMORA_REFERENCES(QQuickItem, headings)
  ZELMORA_REFERENCE(zelmora::table::ParticleCollection, introParticle)
  ZELMORA_REFERENCE(zelmora::table::ParticleCollection, glowParticle)
  /// The template shows the claim button while the chest is open, and the way to open it while it is not.
  ZELMORA_PROPERTY(bool, opened, Opened, false)

 public:
  struct PageData {
    std::vector<records::UserPrizeViewModel> PrizesToShow;
    std::optional<ui::OverlayPageType> ShowOverlayPageOnClose;
    /// Wins over the overlay. With neither, the page closes to the home page.
    std::optional<ui::PageType> ShowPageOnClose;
    /// At the start of each claim.
    std::function<void()> OnClaimedAction;
    std::function<void()> OncloseAction;
  };

  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override { return ui::OverlayPageType::ChestReward; }
  void OpenTab(int tabNumber, ui::IPageData pageData) override;

 private:
  void Init(backend::ClientApiService& api, ui::ISplashManager& splashManager);
  /// The one with the smallest id, or null.
  [[nodiscard]] const records::UserPrizeViewModel* CurrentPrize() const;
  void Intro();
  Task<> OpenChest();
  Task<> Claim();
  Task<> Consume(records::UserPrizeViewModel prize, CancellationToken cancel);
  void ClosePage();

  Injection _injection{this, &ChestRewardOverlayPage::Init};
  backend::ClientApiService* _clientApiService = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  PageData _data;
};

}  // namespace zelmora::shop
