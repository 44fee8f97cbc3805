#pragma once

#include <chrono>
#include <vector>

#include "support/journey/journey.h"

namespace zelmora::bench {

using WallClock = std::chrono::steady_clock;
using WallTime = std::chrono::duration<double, std::milli>;

double ResidentMebibytes();
/// What the allocator has handed out and not had back, apart from what it keeps in its free lists.
double HeapInUseMebibytes();
WallTime Percentile(std::vector<WallTime> samples, double share);

/// The whole client as the journeys run it, but drawing its frames. The stand-in shares the process and the thread, so
/// its work and its memory are counted against the game; the resident memory itself is measured on the real program.
class Rig : public test::Journey {
 public:
  /// A frame is drawn after each `frameLength` of game time.
  explicit Rig(Duration frameLength);

  /// What a frame's work is timed by: the wall clock, or the processor time of the main thread alone, which other
  /// processes on a busy machine disturb less.
  enum class FrameClock { Wall, Thread };

  /// The main thread's work in each frame, apart from rasterising, while `action` lets time pass.
  std::vector<WallTime> MeasureFrames(const std::function<void()>& action, FrameClock clock = FrameClock::Wall);

  /// From the menu to a Hokm table whose moves the server makes.
  void SitDown();
  void WatchMatch();
  void ReturnToMenu();
  /// Synchronises and draws a frame now. The scene graph lets go of a closed screen's images in the next frame.
  void DrawFrame();
  /// Drops the stand-in's logs of requests, room commands and event packets.
  void ForgetServerHistory();

 private:
  void TestBody() override {}
  void OnTimePassed() override;
  Duration LongestStep() override { return std::min(_frameLength, Journey::LongestStep()); }

  Duration _frameLength;
  Duration _nextFrame{};
  FrameClock _clock = FrameClock::Wall;
  WallTime _frameStart{};
  std::vector<WallTime>* _samples = nullptr;
};

}  // namespace zelmora::bench
