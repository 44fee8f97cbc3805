/*
 * Animates a reward's amount and the glow behind its icon. The stored amount takes the new total
 * at once while the label needs a second to count there, so CurrentAmount() gives the end value
 * even in mid-count. Count and glow have separate sequences, and restarting one does not stop the
 * other.
 */
#include "ui/rewards/animated_reward_view.h"

#include <cmath>

#include "core/util/extensions.h"
#include "localization/numbers/number_texts.h"
#include "platform/tween/animate.h"

namespace zelmora::ui {

void AnimatedRewardView::SetCurrentAmount(int amount) {
  _currentAmount = amount;
  ShowAmount(amount);
}

void AnimatedRewardView::ShowAmount(int amount) {
  _rewardAmountText->SetText(core::Extensions::GetSign(amount, false) + localization::GroupedNumber(amount));
}

Tween AnimatedRewardView::DoNumberSequence(int value) {
  _sequence.Kill();
  // The exchange returns the old total and stores the new one: 100 with a `value` of 50 counts
  // from 100 to 150. Another 20 during that count starts at 150, not at the number on show, and
  // ends at 170.
  const int from = std::exchange(_currentAmount, _currentAmount + value);
  const auto show = [this](double amount) { ShowAmount(static_cast<int>(std::lround(amount))); };
  _sequence = Sequence(this)
                  .Append(TweenNumber(this, from, _currentAmount, 1s, show))
                  .Join(Animate(_rewardAmountText).ScaleTo(1, 1s).From(1.5));
  return _sequence;
}

Tween AnimatedRewardView::DoGlowSequence() {
  _glowSequence.Kill();
  const Animate glow(_iconGlowImage);
  const Animate icon(_rewardIconImage);
  // The glow grows and fades for 2 s, while the icon dips, swells and is back at its size after
  // 700 ms.
  _glowSequence = Sequence(this)
                      .Append(glow.ScaleTo(5, 2s).From(1))
                      .Join(glow.ColorTo(QColor(0, 0, 0, 0), 2s).From(QColor::fromRgbF(0.5F, 0.8F, 0.9F)))
                      .Insert(0ms, icon.ScaleTo(0.9, 200ms).From(1))
                      .Insert(200ms, icon.ScaleTo(1.5, 200ms))
                      .Insert(400ms, icon.ScaleTo(1, 300ms).SetEase(Ease::OutBack));
  return _glowSequence;
}

void AnimatedRewardView::ShowFX(int index) {
  if (QQuickItem* effect = _particles.value(index)) effect->setVisible(true);
}

void AnimatedRewardView::Reset() {
  // The const view keeps the loop from detaching the shared Qt list.
  for (QQuickItem* effect : std::as_const(_particles)) effect->setVisible(false);
}

}  // namespace zelmora::ui
