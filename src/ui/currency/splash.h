#pragma once

#include "ui/currency/splash_types.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::ui {

/// One flying icon.
class Splash : public CustomImage {
  Q_OBJECT

 public:
  explicit Splash(SplashTypes type);

  /// Pops up just below the middle of the screen and flies to `target`, a world position.
  Task<> MoveTo(QPointF target);
};

}  // namespace zelmora::ui
