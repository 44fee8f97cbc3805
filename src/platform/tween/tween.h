#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>

#include "platform/async/wait.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_value.h"

namespace zelmora::platform {

class Timeline;

/// A tween's time. Any duration converts to it: `300ms`, `0.3s`.
using TweenTime = std::chrono::duration<double>;

enum class Loop {
  Restart,  ///< Every pass runs from the start to the end.
  Yoyo,     ///< Every second pass runs backwards.
};

/// The number of passes of a loop without end.
inline constexpr int Forever = -1;

/// A handle to a running animation, made by `Animate` or `Sequence`:
///
///     co_await Animate(panel).ScaleTo(1, 200ms).From(0).SetEase(Ease::OutBack);
///
/// The animation first moves in the next frame, reads its start value when its delay is over, and runs on without the
/// handle. It is killed when its target, or a component that owns the target, is destroyed. Whoever awaits it resumes
/// when it completes or is killed. Every operation on an empty or ended handle does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  /// The default is `Ease::OutQuad`; sequences, punches and shakes run linearly.
  Tween SetEase(Ease ease, double overshoot = DefaultOvershoot) const;
  Tween SetEase(EaseCurve curve) const;
  /// Waits once before the first pass.
  Tween SetDelay(TweenTime delay) const;
  Tween SetLoops(int passes, Loop kind = Loop::Restart) const;
  /// Starts from this value, and shows it at once even if the tween is delayed.
  Tween From(TweenValue start) const;
  Tween KillOn(const CancellationToken& token) const;

  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  /// Does not run for a tween that is killed.
  Tween OnComplete(std::function<void()> callback) const;

  [[nodiscard]] bool IsActive() const;
  /// The delay and all passes together; an endless loop counts as one pass.
  [[nodiscard]] Duration Length() const;

  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end and runs the callbacks on the way. An endless loop has no end and goes on.
  void Complete() const;
  /// Jumps to `time` after the delay and runs on from there.
  void Seek(TweenTime time) const;

  /// Ends with the tween. A cancelled token kills the tween and throws `OperationCanceled` at the waiter.
  Task<> AsTask(CancellationToken cancel = {}) const;
  operator Task<>() const { return AsTask(); }
  auto operator co_await() const { return AsTask().operator co_await(); }

 protected:
  /// None once the animation has ended.
  [[nodiscard]] std::shared_ptr<Timeline> Running() const;

 private:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Timeline> _timeline;
};

/// Tweens, pauses and callbacks on one time line. It takes over the tweens it is given, so `Animate(item).Kill()` no
/// longer reaches them; `Animate(target).Kill()` kills the whole sequence.
///
///     co_await Sequence(this)
///         .Append(Animate(icon).MoveTo(middle, 400ms))
///         .Join(Animate(icon).ScaleTo(2, 400ms))
///         .AppendCallback([this] { Chime(); });
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// The sequence dies with `target`: pass the object that its callbacks use.
  explicit Sequence(QObject* target);

  /// Starts after everything so far has ended.
  Sequence Append(const Tween& tween) const;
  /// Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(TweenTime at, const Tween& tween) const;
  Sequence AppendInterval(TweenTime pause) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(TweenTime at, std::function<void()> callback) const;
};

/// Ends when all the tweens have.
Task<> WhenAll(const std::vector<Tween>& tweens);
Task<> WhenAll(const Tween& first, const std::convertible_to<Task<>> auto&... others) {
  return WhenAll(first.AsTask(), static_cast<Task<>>(others)...);
}

/// Runs `callback` after `delay`, unless the tween is killed or `target` ends first.
Tween DelayedCall(QObject* target, TweenTime delay, std::function<void()> callback);

/// Hands `show` the numbers between `from` and `to`, for as long as `target` lives.
Tween TweenNumber(QObject* target, double from, double to, TweenTime duration, std::function<void(double)> show);

}  // namespace zelmora::platform
