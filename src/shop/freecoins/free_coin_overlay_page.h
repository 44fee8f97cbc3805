#pragma once

#include "shop/freecoins/coins_tab_free_section_handler.h"
#include "ui/pages/overlay_page.h"

namespace zelmora::shop {

/// The shop's free-coin offers on a page of their own.
class FreeCoinOverlayPage : public ui::OverlayPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::shop::CoinsTabFreeSectionHandler, offers)

 public:
  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override { return ui::OverlayPageType::FreeCoin; }

 private:
  void OnEnable() override { _offers->OnShow(); }
};

}  // namespace zelmora::shop
