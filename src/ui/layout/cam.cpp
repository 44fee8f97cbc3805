/*
 * Answers from the current `Stage`: its canvas serves as the camera, and a 400×800 window at pixel
 * ratio 2.5 measures 1000×2000.
 */
#include "ui/layout/cam.h"

#include <QQuickWindow>

namespace zelmora::ui {

namespace {

QSize ViewPixels() {
  const QQuickWindow& window = Stage::Current().Window();
  return window.size() * window.effectiveDevicePixelRatio();
}

}  // namespace

QQuickItem* Cam::MainCamera() {
  return Stage::Current().Canvas();
}

int Cam::Width() {
  return ViewPixels().width();
}

int Cam::Height() {
  return ViewPixels().height();
}

}  // namespace zelmora::ui
