#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::ui {

/// The base of the ornaments that move without end. The loop runs only while the ornament is shown.
class LoopingAnimator : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  /// Starts one pass, which is then repeated.
  virtual Tween StartPass() = 0;

  void OnEnable() override { _loop = StartPass().SetLoops(Forever); }
  void OnDisable() override { _loop.Kill(); }

 private:
  Tween _loop;
};

/// Swells and shrinks what it holds.
class SpriteBouncer : public LoopingAnimator {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(qreal, originScale, OriginScale, 1)
  ZELMORA_PROPERTY(qreal, bouncedScale, BouncedScale, 1.1)
  /// Seconds each way.
  ZELMORA_PROPERTY(qreal, duration, Duration, 0.6)

 protected:
  Tween StartPass() override;
};

/// Turns what it holds slowly clockwise.
class GlowRotation : public LoopingAnimator {
  Q_OBJECT
  QML_ELEMENT

 protected:
  Tween StartPass() override;
};

/// Pulses the opacity of what it holds.
class GlowAnimation : public LoopingAnimator {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(qreal, dimmest, Dimmest, 0.5)
  ZELMORA_PROPERTY(qreal, brightest, Brightest, 1)
  /// Seconds each way.
  ZELMORA_PROPERTY(qreal, timer, Timer, 1.5)

 protected:
  Tween StartPass() override;
};

/// Sends what it holds up and down in a quick zig-zag.
class TrailPath : public LoopingAnimator {
  Q_OBJECT
  QML_ELEMENT

 protected:
  Tween StartPass() override;
};

}  // namespace zelmora::ui
