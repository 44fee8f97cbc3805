#pragma once

#include "platform/scene/stage.h"

namespace zelmora::ui {

/// The view through which the game is seen.
namespace Cam {

/// The canvas, against which world positions are measured.
[[nodiscard]] QQuickItem* MainCamera();
/// In pixels.
[[nodiscard]] int Width();
[[nodiscard]] int Height();

}  // namespace Cam

}  // namespace zelmora::ui
