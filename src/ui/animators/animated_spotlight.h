#pragma once

#include "platform/scene/component.h"

namespace zelmora::ui {

/// Swings the head of a spotlight back and forth, three times slower after the first two passes. Its template is
/// `StageLight`; the times are in seconds and the angles counter-clockwise degrees.
class AnimatedSpotlight : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, headTransform)
  ZELMORA_PROPERTY(qreal, initialWaitTime, InitialWaitTime, 1)
  ZELMORA_PROPERTY(qreal, stage1Angle, Stage1Angle, 0)
  ZELMORA_PROPERTY(qreal, stage2Angle, Stage2Angle, 180)
  ZELMORA_PROPERTY(qreal, animationLength, AnimationLength, 2)

 protected:
  void OnEnable() override { Swing(_swinging.Renew(Token())); }
  void OnDisable() override { _swinging.Cancel(); }

 private:
  Task<> Swing(CancellationToken cancel);

  CancellationSource _swinging;
};

}  // namespace zelmora::ui
