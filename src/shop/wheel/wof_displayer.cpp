/*
 * Refreshes the wheel's button each time it is enabled, hiding it when there is no usable wheel,
 * and opens the wheel's page on a tap only if the countdown is due.
 */
#include "shop/wheel/wof_displayer.h"

#include "shop/wheel/usable_wheel.h"

namespace zelmora::shop {

void WOFDisplayer::Init(session::InitDataStore& initData, ui::IPagesManager& pagesManager) {
  _initData = &initData;
  OnButtonClicked.Subscribe(this, [this, &pagesManager] {
    if (_countdown->IsDue()) pagesManager.ShowOverlayPage(ui::OverlayPageType::WheelOfFortune);
  });
}

void WOFDisplayer::Display() {
  const auto* wheel = UsableWheel(*_initData);
  // Not at once: the page around it is just being shown.
  if (!wheel) return Invoke([this] { SetActive(false); });
  SetPrizes(SlicePrizes(*wheel));
  // The time is read from the store on each call, because a spin replaces the wheel there. Without
  // a wheel, the latest possible date keeps the countdown from falling due.
  _countdown->CountTo([this] { return _initData->wof() ? _initData->wof()->NextAvailableTime : DateTime::Max(); });
}

}  // namespace zelmora::shop
