/*
 * Sets the scale at `Awake` and again whenever the canvas changes its width.
 */
#include "core/behaviour/background_fitter.h"

#include "platform/scene/stage.h"

namespace zelmora::core {

void BackgroundFitter::Awake() {
  connect(Stage::Current().Canvas(), &QQuickItem::widthChanged, this, &BackgroundFitter::Fit);
  Fit();
}

void BackgroundFitter::Fit() {
  // An item 1000 wide on a canvas of 1500 gets 1.5; one without a width yet would divide by zero.
  if (width() > 0) setScale(Stage::Current().Canvas()->width() / width());
}

}  // namespace zelmora::core
