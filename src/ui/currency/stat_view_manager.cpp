/*
 * Holds a counter's number, shows it as text and animates gains and losses. AddValue goes through
 * UpdateValue, so the number and its text change together before any pulse starts, while Decrease
 * only plays the falling text.
 */
#include "ui/currency/stat_view_manager.h"

#include <algorithm>
#include <limits>

#include "localization/numbers/number_texts.h"
#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr double PulseScale = 1.2;
constexpr auto PulseTime = 200ms;
constexpr QPointF DecreaseDrop{0, -70};
constexpr auto DecreaseTime = 1200ms;

}  // namespace

void StatViewManagerManager::UpdateValue(int newValue, int maxValue) {
  _oldValue = newValue;
  using localization::GroupedNumber;
  _amountText->SetText(_doesHaveCap ? localization::OutOf(GroupedNumber(newValue), GroupedNumber(maxValue))
                                    : GroupedNumber(newValue));
}

void StatViewManagerManager::AddValue(int value, int maxValue, bool withAnimation) {
  // Adds in 64 bits and clamps, so a sum past the range of int stops at its limit instead of
  // overflowing. maxValue only reaches the text and does not limit the sum.
  UpdateValue(static_cast<int>(std::clamp<qint64>(qint64{_oldValue} + value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max())),
              maxValue);
  if (!withAnimation) return;
  // Finishes a running pulse first; otherwise the new one would start from a half-grown scale and
  // return to that.
  Animate(this).Complete();
  Animate(this).ScaleTo(PulseScale, PulseTime).SetLoops(2, Loop::Yoyo);
}

void StatViewManagerManager::Decrease(int amount) {
  DecreaseTextViewModel* text = _decreaseAmountText;
  const Animate fade(text);
  fade.Kill();
  // Taken once only, because on a later call the text may be in mid-fall, and each drop would then
  // start lower than the last.
  if (!_decreaseRest) _decreaseRest = Transform(text).LocalPosition();
  Transform(text).SetLocalPosition(*_decreaseRest);
  text->SetTextValue(amount);
  text->SetActive(true);
  fade.FadeTo(0, DecreaseTime).From(1).SetEase(Ease::InQuint);
  text->MoveTo(
      Transform(text).WorldPosition() + DecreaseDrop, [](DecreaseTextViewModel* arrived) { arrived->SetActive(false); },
      _decreaseMove.Renew(Token()));
}

QPointF StatViewManagerManager::GetPosition() const {
  return Transform(_iconImage).WorldPosition();
}

}  // namespace zelmora::ui
