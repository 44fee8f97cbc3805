#pragma once

#include <vector>

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::ui {

/// Dots that pop in and out one after another. Its template is `LoadingDots`; the times are in seconds.
class LoadingObject : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(QQuickItem, loadingObjects)
  ZELMORA_PROPERTY(qreal, scaleTimer, ScaleTimer, 0.3)
  ZELMORA_PROPERTY(qreal, delayBetweenObjects, DelayBetweenObjects, 0.2)
  ZELMORA_PROPERTY(qreal, delayAppear, DelayAppear, 0)
  ZELMORA_PROPERTY(qreal, delayDisapear, DelayDisapear, 0.4)

 public:
  [[nodiscard]] const QList<QQuickItem*>& Objects() const { return _loadingObjects; }
  void StartAnimation();
  /// Leaves the dots as they are.
  void StopAnimation();

 protected:
  void OnEnable() override { StartAnimation(); }
  void OnDisable() override { StopAnimation(); }

 private:
  std::vector<Tween> _sequences;
};

}  // namespace zelmora::ui
