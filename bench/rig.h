#pragma once

#include <chrono>
#include <utility>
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
  /// A frame is drawn after each `frameLength` of game time. The data folder is a new one, or `folder`.
  explicit Rig(Duration frameLength, const QString& folder = {});

  /// Each frame's time from the end of the one before to the end of its synchronisation: on the wall clock, and in the
  /// processor time of the main thread alone, which leaves out waiting for the painters' threads and what else the
  /// machine runs.
  struct FrameTimes {
    std::vector<WallTime> Wall;
    std::vector<WallTime> Thread;
  };

  /// The main thread's work in each frame, apart from rendering, while `action` lets time pass. The software renderer
  /// synchronises on the main thread.
  FrameTimes MeasureFrames(const std::function<void()>& action);

  /// From the menu to a Hokm table whose moves the server makes.
  void SitDown();
  void WatchMatch();
  void ReturnToMenu();
  /// Synchronises and draws a frame now. The scene graph lets go of a closed screen's images in the next frame.
  void DrawFrame();
  /// Brings the game to rest before a reading of its memory, as a quiet game comes to it: draws a frame, deletes what
  /// QML handed over for deletion (the closed table's items and their contexts, which only an event loop would delete
  /// otherwise), lets the painters' threads end, writes what the painted store keeps, lets go of the images that only
  /// the store still held, and gives free pages back.
  void ComeToRest();
  /// Drops the stand-in's logs of requests, room commands and event packets.
  void ForgetServerHistory();

 private:
  void TestBody() override {}
  void OnTimePassed() override;
  Duration LongestStep() override { return std::min(_frameLength, Journey::LongestStep()); }

  Duration _frameLength;
  Duration _nextFrame{};
  std::pair<WallTime, WallTime> _frameStart{};
  FrameTimes* _samples = nullptr;
};

}  // namespace zelmora::bench
