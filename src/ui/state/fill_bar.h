#pragma once

#include "core/behaviour/common_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::ui {

/// A progress bar that fills over a given time. Its template is `TimedBar`.
class FillBar : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(qreal, fillAmount, FillAmount, 0)
  ZELMORA_PROPERTY(qreal, defaultFillAmount, DefaultFillAmount, 0)

 public:
  /// Goes on from wherever the bar stands.
  void SetFillAmountByDuration(qreal amount, TweenTime duration);

 protected:
  void OnEnable() override { SetFillAmount(_defaultFillAmount); }

 private:
  Tween _tweener;
};

}  // namespace zelmora::ui
