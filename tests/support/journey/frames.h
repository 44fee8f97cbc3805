#pragma once

// Watching a hand-over frame by frame, as a player sees it.

#include <functional>

#include <QImage>

#include "support/stage_test.h"

namespace zelmora::test {

/// The mean lightness, from 0 to 255, of a band across the picture, between two fractions of its height.
[[nodiscard]] double BandLightness(const QImage& frame, double top, double bottom);
/// The footer's band, which neither a dialog's panel nor the wait's card covers.
[[nodiscard]] inline double FooterLightness(const QImage& frame) {
  return BandLightness(frame, 0.93, 1.0);
}

/// How opaque an item is drawn, its parents' opacity included.
[[nodiscard]] double DrawnOpacity(const QQuickItem* item);

/// Steps time by one frame at a time until `done` holds, and shows `look` each frame drawn on the way, numbered from 0.
/// False when `done` still does not hold after `limit`.
[[nodiscard]] bool WatchFrames(StageTest& test, const std::function<bool()>& done,
                               const std::function<void(const QImage&, int)>& look, Duration limit = 20s,
                               Duration frame = 33ms);

}  // namespace zelmora::test
