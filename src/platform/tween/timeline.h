#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>

#include "platform/async/task.h"
#include "platform/tween/tween.h"

namespace zelmora::platform {

/// The animation behind a `Tween` handle: its delay, passes, ease and callbacks. By itself it only lets time pass.
class Timeline {
 public:
  enum class Callbacks { Run, Skip };

  struct Settings {
    Duration Delay{};
    int Passes = 1;
    Loop LoopKind = Loop::Restart;
    EaseCurve Curve;  ///< None is linear.
    CancellationToken KillOn;
    std::function<void()> OnStart;
    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;
  };

  Timeline(QObject* target, Duration length) : _length(length), _target(target) {}
  virtual ~Timeline() = default;

  /// A negative or invalid time, as a server's setting may give, counts as none.
  [[nodiscard]] static Duration ToDuration(TweenTime time);

  [[nodiscard]] QObject* Target() const { return _target; }
  [[nodiscard]] Settings& Options() { return _settings; }
  [[nodiscard]] bool IsEndless() const { return _settings.Passes < 0; }
  /// The time at which the last pass ends, or the first if there is no last.
  [[nodiscard]] Duration End() const { return _settings.Delay + _length * std::max(_settings.Passes, 1); }
  [[nodiscard]] bool IsAtEnd() const { return !IsEndless() && _shown == End(); }
  [[nodiscard]] bool HasEnded() const { return _ended; }
  /// It has not ended, nor has its target or its token.
  [[nodiscard]] bool CanRun() const;

  /// Shows the state at `time`, which includes the delay, passing through whatever lies between.
  void GoTo(Duration time, Callbacks callbacks);
  virtual void StartFrom(TweenValue /*start*/) {}
  /// Ends it for good and resumes its waiters.
  virtual void Finish();
  [[nodiscard]] Task<> Finished();

 protected:
  /// Shows one pass at the eased share `progress`.
  virtual void Show(double /*progress*/, Callbacks /*callbacks*/) {}
  /// Returns to the state before the first pass.
  virtual void Rewind() {}

  Duration _length;

 private:
  void ShowPass(std::int64_t pass, Duration elapsed, Callbacks callbacks);
  void Notify(const std::function<void()>& callback, Callbacks callbacks) const;

  QPointer<QObject> _target;
  Settings _settings;
  std::optional<Duration> _shown;
  std::int64_t _pass = 0;
  bool _ended = false;
  std::optional<TaskSource<>> _finished;
};

/// Leads one value along a route that begins where the value is when the timeline first runs.
class ValueTimeline final : public Timeline {
 public:
  struct Channel {
    std::function<TweenValue()> Get;
    std::function<void(TweenValue)> Set;
  };
  using Route = std::function<TweenValue(TweenValue start, double progress)>;

  ValueTimeline(QObject* target, Duration length, Channel channel, Route route)
      : Timeline(target, length), _channel(std::move(channel)), _route(std::move(route)) {}

  void StartFrom(TweenValue start) override;

 private:
  void Show(double progress, Callbacks callbacks) override;
  void Rewind() override;

  Channel _channel;
  Route _route;
  std::optional<TweenValue> _start;
};

/// Plays other timelines, each from its own start time.
class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(QObject* target) : Timeline(target, {}) {}

  void Append(std::shared_ptr<Timeline> step);
  void Join(std::shared_ptr<Timeline> step) { Insert(_lastAppended, std::move(step)); }
  void Insert(Duration at, std::shared_ptr<Timeline> step);
  void Finish() override;

 private:
  struct Step {
    Duration At;
    std::shared_ptr<Timeline> Play;

    [[nodiscard]] Duration Begin() const { return At + Play->Options().Delay; }
  };

  void Show(double progress, Callbacks callbacks) override;
  void Rewind() override { GoBackTo(Duration(-1)); }
  void GoBackTo(Duration time);

  std::vector<Step> _steps;  ///< In the order in which they begin.
  Duration _lastAppended{};
  Duration _position{};
};

}  // namespace zelmora::platform
