#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/event.h"
#include "platform/async/owner.h"
#include "platform/time/clock.h"

namespace zelmora::platform {

/// The game's frames. A frame runs what was posted, then the per-frame listeners, then the end-of-frame actions, and
/// last frees what was destroyed. Frames run only while something asks for them, so a still screen costs nothing.
class FrameLoop {
 public:
  static constexpr int HighestFrameRate = 120;

  /// `frameRateLimit` caps `SetTargetFrameRate`, as a display would; one that reports no rate caps nothing.
  explicit FrameLoop(Clock& clock, int frameRateLimit = HighestFrameRate);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  /// Drops every flow that still waits.
  ~FrameLoop();

  static FrameLoop& Current();
  static bool Exists();

  void SetTargetFrameRate(int framesPerSecond);
  std::int64_t FrameCount() const { return _frameCount; }

  /// Runs `action` at the start of the next frame.
  void Post(std::function<void()> action);
  /// Runs `action` at the end of the running frame, or of the next one when none runs.
  void AtEndOfFrame(std::function<void()> action);
  /// Runs `action` in every frame for as long as the result is held.
  Subscription EachFrame(std::function<void()> action);
  void RequestFrame();
  /// Runs no frame until `Release`, so that a window's first picture comes before the game builds its first screen.
  /// Holds are not counted: one `Release` ends them all.
  void Hold();
  /// A frame asked for while the loop was held runs at once.
  void Release();

  /// Calls `free` at the end of a frame in which none of `lifetimes` has a flow left.
  void FreeWhenIdle(std::vector<std::shared_ptr<Lifetime>> lifetimes, std::function<void()> free);
  /// Frees at once all that waits to be freed, and drops the flows that kept it. For the end of a scene.
  void FreeAll();

 private:
  struct Remains {
    bool IsIdle() const;

    std::vector<std::shared_ptr<Lifetime>> Lifetimes;
    std::function<void()> Free;
  };

  Duration FrameLength() const;
  void RunFrame();
  void FreeIdle();

  Clock& _clock;
  FrameLoop* _previous;
  int _frameRateLimit;
  int _targetFrameRate = 60;
  Timer _nextFrame;
  Duration _lastFrameTime;
  std::int64_t _frameCount = 0;
  bool _inFrame = false;
  bool _held = false;
  bool _wantedWhileHeld = false;
  std::vector<std::function<void()>> _posted;
  Event<> _eachFrame;
  std::vector<std::function<void()>> _atEndOfFrame;
  std::vector<Remains> _remains;
};

}  // namespace zelmora::platform
