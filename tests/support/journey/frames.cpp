/*
 * Measures drawn frames and steps a scene through time, so that a test can judge what shows during
 * a transition.
 */
#include "support/journey/frames.h"

#include <algorithm>

namespace zelmora::test {

double BandLightness(const QImage& frame, double top, double bottom) {
  const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
  // For a picture 800 high, 0.25 to 1.0 gives rows 200 to 799. The end is never clamped below the
  // start, so a reversed band is empty and yields 0.
  const int first = std::clamp(static_cast<int>(top * pixels.height()), 0, pixels.height());
  const int last = std::clamp(static_cast<int>(bottom * pixels.height()), first, pixels.height());
  double sum = 0;
  for (int y = first; y < last; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) sum += qGray(line[x]);
  }
  const double count = static_cast<double>(last - first) * pixels.width();
  return count > 0 ? sum / count : 0;
}

double DrawnOpacity(const QQuickItem* item) {
  double opacity = 1;
  for (; item; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

bool WatchFrames(StageTest& test, const std::function<bool()>& done,
                 const std::function<void(const QImage&, int)>& look, Duration limit, Duration frame) {
  for (int shown = 0; Duration(shown * frame) <= limit; ++shown) {
    // Checked before each grab, so the frame in which the condition first holds is not passed to
    // `look`.
    if (done()) return true;
    look(test.Grab(), shown);
    test.Advance(frame);
  }
  return done();
}

}  // namespace zelmora::test
