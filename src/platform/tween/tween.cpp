/*
 * Gives callers weak handles to animations, through which they adjust, await, jump or end them. An
 * operation first locks the timeline and does nothing if it is gone or has ended. TweenRunner owns
 * and steps what plays by itself, while a sequence takes its steps out of the runner and drives
 * them from then on. Settings change the shared timeline in place, so every copy of a handle sees
 * them.
 */
#include "platform/tween/tween.h"

#include "platform/tween/routes.h"
#include "platform/tween/timeline.h"
#include "platform/tween/tween_runner.h"

namespace zelmora::platform {
namespace {

Task<> AwaitEnd(Tween tween, Task<> finished, CancellationToken cancel) {
  try {
    co_await WithCancellation(std::move(finished), cancel);
  } catch (const OperationCanceled&) {
    // The timeline does not depend on its waiter, so without this the animation would run on after
    // the wait was cancelled.
    tween.Kill();
    throw;
  }
}

void JumpToEnd(const std::shared_ptr<Timeline>& timeline, Timeline::Callbacks callbacks) {
  if (timeline && !timeline->IsEndless()) TweenRunner::Seek(timeline, timeline->End(), callbacks);
}

/// Hands `step` from the runner to `sequence`, if both still run.
template <class Place>
void Adopt(const std::shared_ptr<Timeline>& sequence, std::shared_ptr<Timeline> step, Place place) {
  if (!sequence || !step) return;
  // The runner gives up its share here, and `step` keeps the timeline alive until the sequence has
  // it. Left in the runner, it would be driven from two sides.
  TweenRunner::Release(*step);
  place(static_cast<SequenceTimeline&>(*sequence), std::move(step));
}

}  // namespace

std::shared_ptr<Timeline> Tween::Running() const {
  auto timeline = _timeline.lock();
  return timeline && !timeline->HasEnded() ? timeline : nullptr;
}

// The setters return a plain Tween, so in one chain a sequence's steps have to be added before its
// delay or loops are set.
template <class Change>
Tween Tween::With(Change change) const {
  if (const auto timeline = Running()) change(timeline->Options());
  return *this;
}

Tween Tween::SetEase(Ease ease, double overshoot) const {
  return SetEase(CurveOf(ease, overshoot));
}

Tween Tween::SetEase(EaseCurve curve) const {
  return With([&](auto& options) { options.Curve = std::move(curve); });
}

Tween Tween::SetDelay(TweenTime delay) const {
  return With([&](auto& options) { options.Delay = Timeline::ToDuration(delay); });
}

Tween Tween::SetLoops(int passes, Loop kind) const {
  return With([&](auto& options) {
    options.Passes = passes;
    options.LoopKind = kind;
  });
}

Tween Tween::From(TweenValue start) const {
  if (const auto timeline = Running()) timeline->StartFrom(start);
  return *this;
}

Tween Tween::KillOn(const CancellationToken& token) const {
  return With([&](auto& options) { options.KillOn = token; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return With([&](auto& options) { options.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return With([&](auto& options) { options.OnUpdate = std::move(callback); });
}

// Replaces the callback that was set before. A DelayedCall keeps its own callback here, so setting
// another on its handle drops the first.
Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](auto& options) { options.OnComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const auto timeline = Running();
  return timeline && timeline->CanRun();
}

Duration Tween::Length() const {
  const auto timeline = Running();
  return timeline ? timeline->End() : Duration::zero();
}

// Finishes the timeline directly, so it also reaches a step that a sequence has taken over.
// Complete and Seek need an entry in the runner and pass such a step by.
void Tween::Kill() const {
  if (const auto timeline = Running()) timeline->Finish();
}

void Tween::Complete() const {
  JumpToEnd(Running(), Timeline::Callbacks::Run);
}

void Tween::Seek(TweenTime time) const {
  if (const auto timeline = Running()) {
    // The runner's time includes the delay: with a delay of 200 ms, seeking to 500 ms goes to 700
    // ms.
    TweenRunner::Seek(timeline, timeline->Options().Delay + Timeline::ToDuration(time), Timeline::Callbacks::Run);
  }
}

Task<> Tween::AsTask(CancellationToken cancel) const {
  const auto timeline = Running();
  return AwaitEnd(*this, timeline ? timeline->Finished() : Task<>(), std::move(cancel));
}

Sequence::Sequence(QObject* target) : Tween(TweenRunner::Play(std::make_shared<SequenceTimeline>(target))) {}

Sequence Sequence::Append(const Tween& tween) const {
  Adopt(Running(), tween.Running(), [](auto& sequence, auto step) { sequence.Append(std::move(step)); });
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  Adopt(Running(), tween.Running(), [](auto& sequence, auto step) { sequence.Join(std::move(step)); });
  return *this;
}

Sequence Sequence::Insert(TweenTime at, const Tween& tween) const {
  Adopt(Running(), tween.Running(),
        [at](auto& sequence, auto step) { sequence.Insert(Timeline::ToDuration(at), std::move(step)); });
  return *this;
}

Sequence Sequence::AppendInterval(TweenTime pause) const {
  const auto timeline = Running();
  return timeline ? Append(DelayedCall(timeline->Target(), pause, {})) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  const auto timeline = Running();
  // An ended sequence must not make the call at all: Adopt would turn it down, and the runner
  // would play it by itself.
  return timeline ? Append(DelayedCall(timeline->Target(), {}, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(TweenTime at, std::function<void()> callback) const {
  const auto timeline = Running();
  return timeline ? Insert(at, DelayedCall(timeline->Target(), {}, std::move(callback))) : *this;
}

Task<> WhenAll(const std::vector<Tween>& tweens) {
  return WhenAll(std::vector<Task<>>(tweens.begin(), tweens.end()));
}

Tween DelayedCall(QObject* target, TweenTime delay, std::function<void()> callback) {
  auto pause = std::make_shared<Timeline>(target, Timeline::ToDuration(delay));
  // The callback is set after Play and still in time, because the runner steps a new timeline in a
  // later frame.
  return TweenRunner::Play(std::move(pause)).OnComplete(std::move(callback));
}

Tween TweenNumber(QObject* target, double from, double to, TweenTime duration, std::function<void(double)> show) {
  ValueTimeline::Channel channel{[from] { return from; },
                                 [show = std::move(show)](TweenValue value) { show(value.Number()); }};
  auto timeline =
      std::make_shared<ValueTimeline>(target, Timeline::ToDuration(duration), std::move(channel), Straight(to));
  // With this curve half the time covers three quarters of the way: from 0 to 200, `show` then
  // gets about 150.
  return TweenRunner::Play(std::move(timeline)).SetEase(Ease::OutQuad);
}

}  // namespace zelmora::platform
