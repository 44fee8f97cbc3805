#pragma once

#include <algorithm>
#include <cmath>

#include "ui/text/custom_text.h"

/// The size of the frame around a trump dialog's message.
namespace zelmora::hokm::DialogMessageFrameLayout {

inline constexpr double HorizontalPadding = 72;
inline constexpr double VerticalPadding = 32;
inline constexpr double MinWidth = 420;
inline constexpr double MaxWidth = 760;
inline constexpr double MinHeight = 126;

/// Sizes a wrapping text and its parent, the frame.
inline void Fit(ui::CustomText& text) {
  const double width = std::clamp(std::ceil(text.implicitWidth()) + HorizontalPadding, MinWidth, MaxWidth);
  text.setWidth(width - HorizontalPadding);
  text.parentItem()->setSize({width, std::max(text.implicitHeight() + VerticalPadding, MinHeight)});
}

}  // namespace zelmora::hokm::DialogMessageFrameLayout
