/*
 * Runs a linear tween on fillAmount, killing the one before it so that two never write the
 * property together.
 */
#include "ui/state/fill_bar.h"

#include "platform/tween/animate.h"

namespace zelmora::ui {

void FillBar::SetFillAmountByDuration(qreal amount, TweenTime duration) {
  _tweener.Kill();
  _tweener = Animate(this).PropertyTo("fillAmount", amount, duration).SetEase(Ease::Linear);
}

}  // namespace zelmora::ui
