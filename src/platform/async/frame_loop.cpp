/*
 * Drives frames from a single timer: whatever queues work also calls RequestFrame, which arms the
 * timer, and RunFrame then empties the queues in a fixed order. Another frame follows only if
 * something asked for one meanwhile or a per-frame listener remains.
 */
#include "platform/async/frame_loop.h"

#include <algorithm>
#include <unordered_set>

#include "platform/async/flow.h"

namespace zelmora::platform {
namespace {

FrameLoop* currentLoop = nullptr;

void RunAndClear(std::vector<std::function<void()>>& actions) {
  // The list is emptied first, so an action that queues another adds it for the next frame instead
  // of growing the list being walked.
  for (const auto& action : std::exchange(actions, {})) RunGuarded(action);
}

}  // namespace

FrameLoop::FrameLoop(Clock& clock, int frameRateLimit)
    : _clock(clock),
      _previous(std::exchange(currentLoop, this)),
      _frameRateLimit(frameRateLimit > 0 ? frameRateLimit : HighestFrameRate),
      _lastFrameTime(clock.Elapsed()) {}

FrameLoop::~FrameLoop() {
  // Drop reaches the flows of the whole process, so a nested loop must leave them to the outermost
  // one.
  if (!_previous) Flow::Drop([](const Lifetime*) { return true; });
  std::exchange(_posted, {}).clear();
  std::exchange(_atEndOfFrame, {}).clear();
  _eachFrame.Clear();
  FreeAll();
  // Reset last, because destructors run above may still retire owners through the current loop.
  currentLoop = _previous;
}

FrameLoop& FrameLoop::Current() {
  if (!currentLoop) qFatal("No frame loop has been made.");
  return *currentLoop;
}

bool FrameLoop::Exists() {
  return currentLoop != nullptr;
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
  _targetFrameRate = std::max(framesPerSecond, 1);
}

void FrameLoop::Post(std::function<void()> action) {
  _posted.push_back(std::move(action));
  RequestFrame();
}

void FrameLoop::AtEndOfFrame(std::function<void()> action) {
  _atEndOfFrame.push_back(std::move(action));
  RequestFrame();
}

Subscription FrameLoop::EachFrame(std::function<void()> action) {
  RequestFrame();
  return _eachFrame.Listen(std::move(action));
}

void FrameLoop::RequestFrame() {
  if (_held) {
    _wantedWhileHeld = true;
    return;
  }
  if (_nextFrame.IsActive()) return;
  const Duration now = _clock.Elapsed();
  // After a pause the frames take up a new beat, so that a tween does not start with the whole pause behind it.
  if (now - _lastFrameTime > FrameLength() && !_inFrame) _lastFrameTime = now;
  // Counted from the start of the last frame, so the work done since does not slow the beat: at 60
  // frames per second, a frame begun at 100 ms and a request at 105 ms give a delay of about 11.7
  // ms.
  _nextFrame = _clock.After(_lastFrameTime + FrameLength() - now, [this] { RunFrame(); });
}

void FrameLoop::Hold() {
  _held = true;
  if (_nextFrame.IsActive()) {
    _nextFrame.Stop();
    // The stopped frame is remembered, so that Release asks for it again.
    _wantedWhileHeld = true;
  }
}

void FrameLoop::Release() {
  if (!std::exchange(_held, false) || !std::exchange(_wantedWhileHeld, false)) return;
  // The frame is overdue, unless the last came less than a frame ago.
  if (!_inFrame) _lastFrameTime = std::max(_lastFrameTime, _clock.Elapsed() - FrameLength());
  RequestFrame();
}

void FrameLoop::FreeWhenIdle(std::vector<std::shared_ptr<Lifetime>> lifetimes, std::function<void()> free) {
  _remains.push_back({std::move(lifetimes), std::move(free)});
  RequestFrame();
}

void FrameLoop::FreeAll() {
  // Dropping flows and freeing owners can retire further owners, which land in the emptied list
  // and need another round.
  while (!_remains.empty()) {
    const auto batch = std::exchange(_remains, {});
    std::unordered_set<const Lifetime*> ended;
    for (const Remains& remains : batch) {
      for (const auto& lifetime : remains.Lifetimes) ended.insert(lifetime.get());
    }
    Flow::Drop([&](const Lifetime* lifetime) { return ended.contains(lifetime); });
    for (const Remains& remains : batch) remains.Free();
  }
}

bool FrameLoop::Remains::IsIdle() const {
  return std::ranges::none_of(Lifetimes, &Lifetime::HasFlows);
}

Duration FrameLoop::FrameLength() const {
  // Neither rate can be below 1, as the constructor and SetTargetFrameRate see to it. A target of
  // 144 under a limit of 120 gives about 8.3 ms.
  return Duration(1s) / std::min(_targetFrameRate, _frameRateLimit);
}

void FrameLoop::RunFrame() {
  const Duration now = _clock.Elapsed();
  _lastFrameTime = now;
  ++_frameCount;
  _inFrame = true;

  RunAndClear(_posted);
  _eachFrame.Dispatch();
  RunAndClear(_atEndOfFrame);
  FreeIdle();

  // Asked while _inFrame is still set, so that a frame that overran does not start a new beat.
  if (_eachFrame.HasListeners()) RequestFrame();
  _inFrame = false;
}

void FrameLoop::FreeIdle() {
  for (Remains& remains : std::exchange(_remains, {})) {
    if (remains.IsIdle()) {
      remains.Free();
    } else {
      // Put back without asking for a frame: the last flow to leave an ended lifetime requests one
      // itself.
      _remains.push_back(std::move(remains));
    }
  }
}

}  // namespace zelmora::platform
