#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include <QColor>
#include <QPointF>

#include "platform/tween/transform.h"

namespace zelmora::platform {

/// Anything that a tween can run through: a number, a point, a scale or a colour.
class TweenValue {
 public:
  TweenValue(double all = 0) : _parts{all, all, all, all} {}
  TweenValue(double x, double y) : _parts{x, y, 0, 0} {}
  TweenValue(QPointF point) : TweenValue(point.x(), point.y()) {}
  TweenValue(Scale2D scale) : TweenValue(scale.X, scale.Y) {}
  TweenValue(const QColor& color) : _parts{color.redF(), color.greenF(), color.blueF(), color.alphaF()} {}

  [[nodiscard]] double Number() const { return _parts[0]; }
  [[nodiscard]] QPointF Point() const { return {_parts[0], _parts[1]}; }
  [[nodiscard]] Scale2D Scale() const { return {_parts[0], _parts[1]}; }
  [[nodiscard]] QColor Color() const { return QColor::fromRgbF(Channel(0), Channel(1), Channel(2), Channel(3)); }

  /// The value `share` of the way to `end`; exact at 0 and 1.
  [[nodiscard]] TweenValue Towards(TweenValue end, double share) const {
    for (std::size_t i = 0; i < _parts.size(); ++i) end._parts[i] = std::lerp(_parts[i], end._parts[i], share);
    return end;
  }

 private:
  [[nodiscard]] float Channel(std::size_t i) const { return static_cast<float>(std::clamp(_parts[i], 0.0, 1.0)); }

  std::array<double, 4> _parts;
};

}  // namespace zelmora::platform
