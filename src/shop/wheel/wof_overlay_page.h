#pragma once

#include "backend/api/client_api_service.h"
#include "shop/wheel/wheel_of_fortune_object.h"
#include "ui/currency/splash_manager.h"
#include "ui/pages/overlay_page.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// The wheel of fortune's page. The server has chosen the slice beforehand; the spin only collects it.
class WOFOverlayPage : public ui::OverlayPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::shop::WheelOfFortuneObject, wheelOfFortuneObject)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, spinButton)

 public:
  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override { return ui::OverlayPageType::WheelOfFortune; }
  void OpenTab(int tabNumber, ui::IPageData pageData) override;

 Q_SIGNALS:
  void indicatorMoved();
  /// The wheel has come to rest on the slice whose coins, `prize`, are now flying to the header.
  void stopped(int prize);

 private:
  void Init(backend::ClientApiService& api, ui::ISplashManager& splashManager);
  Task<> Spin();
  Task<> Consume(int prizeItemIndex, CancellationToken cancel);
  Task<> SpinFinished(int prize);

  Injection _injection{this, &WOFOverlayPage::Init};
  backend::ClientApiService* _clientApiService = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
};

}  // namespace zelmora::shop
