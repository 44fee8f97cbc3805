#pragma once

#include "platform/tween/transform.h"

namespace zelmora::table {

/// Where a card lies and how it is turned.
struct Pose {
  /// That of an item in the world.
  [[nodiscard]] static Pose Of(QQuickItem* item) {
    return {Transform(item).WorldPosition(), Transform(item).WorldRotation()};
  }

  QPointF Position;
  double Rotation = 0;
};

enum class Space { World, Local };

}  // namespace zelmora::table
