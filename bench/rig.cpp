/*
 * Drives the client on a hand-stepped clock and measures its frames and its memory. As game time
 * passes, a frame is drawn whenever one is due; while a measurement is open, each drawn frame also
 * adds a pair of readings to it. A match goes through sitting down, watching and returning to the
 * menu, in that order, after which the rig can be brought to rest for a memory reading.
 */
#include "rig.h"

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QQuickWindow>

#include "platform/art/raster.h"
#include "standin/events/event_hub.h"
#include "standin/room/rooms.h"
#include "support/journey/hokm_steps.h"
#include "support/journey/menu_steps.h"

namespace zelmora::bench {
namespace {

/// The wall clock's time, and the main thread's processor time.
std::pair<WallTime, WallTime> Now() {
  timespec spent{};
  // Counts the calling thread alone, so this has to be called on the main thread.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return {WallClock::now().time_since_epoch(),
          std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec)};
}

}  // namespace

double ResidentMebibytes() {
  double size = 0;
  double residentPages = 0;
  // The first two fields are the total and the resident size, both in pages: 25600 pages of 4096
  // bytes make 100 MiB.
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapInUseMebibytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that the allocator maps one by one are missing from the first figure, so the
  // second adds them.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

WallTime Percentile(std::vector<WallTime> samples, double share) {
  std::ranges::sort(samples);
  // The index is rounded down: of 200 samples, a share of 0.99 gives 197.01 and so the third
  // highest, and a share of 1 the highest.
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

Rig::Rig(Duration frameLength, const QString& folder)
    : Journey(FrameLoop::HighestFrameRate, folder), _frameLength(frameLength) {
  Player().Coins = 1'000'000;
  test::PostponeDailyReward(*this);
}

Rig::FrameTimes Rig::MeasureFrames(const std::function<void()>& action) {
  FrameTimes samples;
  // Points at a local, so it is cleared again before the return; frames drawn outside a
  // measurement are not recorded.
  _samples = &samples;
  _frameStart = Now();
  action();
  _samples = nullptr;
  return samples;
}

void Rig::SitDown() {
  Server().Rooms().Script() = {.HandPerMatch = 1, .Autoplay = true};
  test::SitDownAt(*this, 1);
}

void Rig::WatchMatch() {
  if (!AdvanceUntil([this] { return Server().Rooms().Game().IsFinished(); }, 1h)) {
    throw std::runtime_error("The match never ended.");
  }
}

void Rig::ReturnToMenu() {
  Tap(u"EndGameDialog/Continue"_s);
  WaitForScene(core::Scenes::MainMenu);
  test::DismissPrompts(*this);
}

void Rig::ComeToRest() {
  DrawFrame();
  // The hand-stepped clock runs no event loop, so a deletion that QML asked for waits until one happens to run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::raster::WriteKept();
  // Comes last, so that the pages freed by the steps above can be given back as well.
  malloc_trim(0);
}

void Rig::ForgetServerHistory() {
  Server().Log().Clear();
  Server().Rooms().ForgetCommands();
  Server().Events().ForgetReceived();
}

void Rig::OnTimePassed() {
  Journey::OnTimePassed();
  if (Time.Elapsed() < _nextFrame) return;
  // Keeps to the regular grid unless time has leapt ahead. With 10 ms frames, one due at 10 and
  // drawn at 12 is followed by one due at 20; drawn at 35, the next is due at 35, and the missed
  // ones are not made up.
  _nextFrame = std::max(_nextFrame + _frameLength, Time.Elapsed());
  DrawFrame();
}

void Rig::DrawFrame() {
  QQuickWindow& window = Stage::Current().Window();
  std::optional<std::pair<WallTime, WallTime>> synchronised;
  // The reading is taken at the signal, before rendering begins, which keeps rendering out of the
  // sample.
  const auto watch = QObject::connect(&window, &QQuickWindow::afterSynchronizing, [&] { synchronised = Now(); });
  QEvent frame(QEvent::UpdateRequest);
  // The handler is protected in the window's class but public in QObject, hence the cast.
  static_cast<QObject&>(window).event(&frame);
  QObject::disconnect(watch);

  if (_samples) {
    _samples->Wall.push_back(synchronised.value().first - _frameStart.first);
    _samples->Thread.push_back(synchronised.value().second - _frameStart.second);
  }
  // Read after rendering has ended, so the next sample starts without it.
  _frameStart = Now();
}

}  // namespace zelmora::bench
