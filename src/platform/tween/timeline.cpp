/*
 * Computes what a tween shows at a point in time. GoTo is the entry: it holds the time to the end,
 * settles the delay, picks the pass and calls ShowPass, which eases the share and hands it to the
 * virtual Show. There a ValueTimeline writes its route's value, while a SequenceTimeline calls
 * GoTo on its steps. Callbacks run in between and may end the timeline, so CanRun is asked
 * repeatedly along the way.
 */
#include "platform/tween/timeline.h"

#include <algorithm>

#include "platform/async/owner.h"

namespace zelmora::platform {
namespace {

/// A destroyed component lingers in memory while its flows run out, so being there is not enough.
bool IsLiving(const QObject* object) {
  // The nearest Owner among the QObject parents decides; an object without one counts as living.
  for (const QObject* holder = object; holder; holder = holder->parent()) {
    if (const auto* owner = dynamic_cast<const Owner*>(holder)) return !owner->IsDestroyed();
  }
  return object != nullptr;
}

}  // namespace

Duration Timeline::ToDuration(TweenTime time) {
  constexpr TweenTime Longest = std::chrono::days(365);
  // NaN fails the comparison and becomes zero. The cap comes before the rounding, since a huge
  // time might not fit a Duration.
  return time > TweenTime::zero() ? std::chrono::round<Duration>(std::min(time, Longest)) : Duration::zero();
}

bool Timeline::CanRun() const {
  return !_ended && !_settings.KillOn.IsCancellationRequested() && IsLiving(_target);
}

void Timeline::GoTo(Duration time, Callbacks callbacks) {
  if (!IsEndless()) time = std::min(time, End());
  if (time == _shown || !CanRun()) return;
  if (time < _settings.Delay) {
    if (std::exchange(_shown, std::nullopt)) Rewind();
    _pass = 0;
    return;
  }
  if (!std::exchange(_shown, time)) Notify(_settings.OnStart, callbacks);

  const Duration elapsed = time - _settings.Delay;
  const bool atEnd = !IsEndless() && time == End();
  // At the end of 3 passes of 100, 300 / 100 would give a fourth pass, so the last one, 2, is
  // shown with 100 elapsed. The divisor of at least 1 covers a length of zero.
  const std::int64_t pass = atEnd ? std::max(_settings.Passes - 1, 0) : elapsed / std::max(_length, Duration(1));
  // However many passes a long frame spans, only the one it interrupted is played out.
  if (pass > _pass) {
    ShowPass(_pass, _length, callbacks);
    if (_settings.LoopKind == Loop::Restart && CanRun()) Rewind();
  }
  _pass = pass;
  ShowPass(pass, elapsed - pass * _length, callbacks);
  Notify(_settings.OnUpdate, callbacks);
  if (atEnd) Notify(_settings.OnComplete, callbacks);
}

void Timeline::ShowPass(std::int64_t pass, Duration elapsed, Callbacks callbacks) {
  if (!CanRun()) return;
  double progress = _length == Duration::zero() ? 1 : TweenTime(elapsed) / TweenTime(_length);
  if (_settings.LoopKind == Loop::Yoyo && pass % 2 == 1) progress = 1 - progress;
  // The curve is left out at 0 and 1, so both ends are hit exactly whatever the ease.
  const bool between = progress > 0 && progress < 1;
  Show(between && _settings.Curve ? _settings.Curve(progress) : progress, callbacks);
}

void Timeline::Notify(const std::function<void()>& callback, Callbacks callbacks) const {
  if (callback && callbacks == Callbacks::Run && CanRun()) RunGuarded(callback);
}

void Timeline::Finish() {
  if (std::exchange(_ended, true)) return;
  if (_finished) _finished->SetResult();
}

Task<> Timeline::Finished() {
  if (!_finished) _finished.emplace();
  return _finished->GetTask();
}

void ValueTimeline::StartFrom(TweenValue start) {
  _start = start;
  if (CanRun()) _channel.Set(start);
}

void ValueTimeline::Show(double progress, Callbacks) {
  // The start is read at the first showing and kept through a rewind, so a step in a sequence
  // leaves from where earlier steps brought the value.
  if (!_start) _start = _channel.Get();
  _channel.Set(_route(*_start, progress));
}

void ValueTimeline::Rewind() {
  if (_start) _channel.Set(*_start);
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step) {
  _lastAppended = _length;
  Join(std::move(step));
}

void SequenceTimeline::Insert(Duration at, std::shared_ptr<Timeline> step) {
  // An endless step could never hand over to the next.
  if (step->IsEndless()) step->Options().Passes = 1;
  _length = std::max(_length, at + step->End());
  Step added{at, std::move(step)};
  // Steps that begin at the same time keep the order in which they were added. The place is found
  // only once, so a step's delay has to be set before it is added.
  const auto place = std::ranges::upper_bound(_steps, added.Begin(), {}, &Step::Begin);
  _steps.insert(place, std::move(added));
}

void SequenceTimeline::Finish() {
  Timeline::Finish();
  for (const Step& step : std::exchange(_steps, {})) step.Play->Finish();
}

void SequenceTimeline::Show(double progress, Callbacks callbacks) {
  const auto time = std::chrono::round<Duration>(_length * std::clamp(progress, 0.0, 1.0));
  if (time < _position) return GoBackTo(time);
  _position = time;
  // By index and by copy: a callback may kill this sequence, which empties the list.
  for (std::size_t i = 0; i < _steps.size() && _steps[i].Begin() <= _position && CanRun(); ++i) {
    const Step step = _steps[i];
    step.Play->GoTo(_position - step.At, callbacks);
  }
}

void SequenceTimeline::GoBackTo(Duration time) {
  _position = time;
  const std::vector lastFirst(_steps.rbegin(), _steps.rend());
  // The last step goes back first, so where several steps move one value, the start of the
  // earliest is what remains.
  for (const Step& step : lastFirst) step.Play->GoTo(time - step.At, Callbacks::Skip);
}

}  // namespace zelmora::platform
