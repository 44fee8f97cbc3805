#pragma once

#include "platform/scene/component.h"

namespace zelmora::ui {

/// A row of lamps that blink like a marquee: alternating quickly, then slowly, then flashing all together. Its
/// template for a round frame is `MarqueeLights`.
class LedLightsAnimator : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The item whose children are the lamps, in order.
  ZELMORA_REFERENCE(QQuickItem, lights)

 protected:
  void OnEnable() override { Blink(_blinking.Renew(Token())); }
  void OnDisable() override { _blinking.Cancel(); }

 private:
  enum class Pattern { Odd, Even, On, Off };

  Task<> Blink(CancellationToken cancel);
  Task<> Step(Pattern pattern, Duration wait, const CancellationToken& cancel);

  CancellationSource _blinking;
};

}  // namespace zelmora::ui
