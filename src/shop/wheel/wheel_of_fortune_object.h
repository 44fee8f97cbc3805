#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/properties.h"
#include "platform/vocabulary.h"

namespace zelmora::shop {

/// The wheel itself. Its slices follow each other clockwise from the pointer at the top, and it turns the other way.
/// Its template is `FortuneWheel`.
class WheelOfFortuneObject : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The part that turns.
  ZELMORA_REFERENCE(QQuickItem, wheel)
  ZELMORA_PROPERTY(QList<int>, prizes, Prizes)
  /// In seconds.
  ZELMORA_PROPERTY(qreal, rotateDuration, RotateDuration, 5)
  /// The whole turns of a spin, in degrees.
  ZELMORA_PROPERTY(qreal, initialRotation, InitialRotation, 1800)
  /// The pointer never stops nearer to a slice's edge than this many degrees.
  ZELMORA_PROPERTY(qreal, minimumAngleFromEdges, MinimumAngleFromEdges, 5)

 public:
  struct SpinActions {
    std::function<void()> Start;
    std::function<void()> Finish;
    /// For every eighth of a turn.
    std::function<void()> IndicatorMove;
  };

  /// Spins to a slice. False, and nothing happens, when there is no such slice or the last spin is not over.
  bool Rotate(int index, SpinActions actions);

 private:
  Task<> Turn(double target, SpinActions actions);

  bool _isRotating = false;
};

}  // namespace zelmora::shop
