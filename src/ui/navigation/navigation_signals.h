#pragma once

#include <optional>

#include "core/signals/signal.h"
#include "ui/navigation/page_type.h"

namespace zelmora::ui {

/// The page, whether to animate, the tab number and the page's data. A server may have chosen the page and the tab.
struct OnOpenPageSignal : core::ASignal<PageType, bool, int, IPageData> {};

/// The overlay, the tab number, its data, the overlay to return to, and whether to hide the footer. A server may have
/// chosen the overlay and the tab.
struct OnOpenOverlayPageSignal : core::ASignal<OverlayPageType, int, IPageData, std::optional<OverlayPageType>, bool> {
};

}  // namespace zelmora::ui
