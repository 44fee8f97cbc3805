#include <algorithm>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "rig.h"
#include "support/journey/menu_steps.h"

namespace zelmora::bench {
namespace {

constexpr Duration FrameAt120 = Duration(1s) / 120;

// The clock is stepped by hand, so the intro's animations cost no waiting. The data folder is a new one, as at the very
// first start, unless KESHARO_BENCH_DATA names one that an earlier run has left, as at a usual start.
void SignIn(benchmark::State& state) {
  Rig rig(1s, qEnvironmentVariable("KESHARO_BENCH_DATA"));
  rig.Start();
  rig.Advance(2 * FrameAt120);
  for (auto _ : state) {
    rig.WaitForScene(core::Scenes::MainMenu);
    rig.Advance(1s);
  }
}
BENCHMARK(SignIn)->Iterations(1)->Unit(benchmark::kMillisecond);

// The figure is the main thread's processor time: the wall clock's, beside it, also counts the waits for the painters'
// threads, which are rasterising, and whatever else the machine runs meanwhile.
void WholeMatch(benchmark::State& state) {
  Rig rig(FrameAt120);
  test::StartAtHome(rig);
  rig.SitDown();
  for (auto _ : state) {
    const auto frames = rig.MeasureFrames([&] { rig.WatchMatch(); });
    state.counters["frames"] = static_cast<double>(frames.Thread.size());
    state.counters["p99_ms"] = Percentile(frames.Thread, 0.99).count();
    state.counters["worst_ms"] = Percentile(frames.Thread, 1).count();
    state.counters["wall_p99_ms"] = Percentile(frames.Wall, 0.99).count();
  }
}
BENCHMARK(WholeMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

// From a tap on the shop's tab to the end of the synchronisation of the frame that begins its slide: the first tap
// builds the page, the second finds it built. Each by the main thread's processor time and by the wall clock, which
// also counts the waits for the painters' threads that rasterise the page's pictures; the data folder is a new one,
// so nothing is read back from the painted store.
void ShopTab(benchmark::State& state) {
  Rig rig(FrameAt120);
  test::StartAtHome(rig);
  QQuickItem* tab = rig.WaitFor(u"Footer/ShopTab"_s);
  const auto tapped = [&] {
    const auto frames = rig.MeasureFrames([&] {
      rig.Tap(tab);
      rig.DrawFrame();
    });
    return std::pair(frames.Thread.front().count(), frames.Wall.front().count());
  };
  for (auto _ : state) {
    std::tie(state.counters["first_ms"], state.counters["first_wall_ms"]) = tapped();
    rig.Advance(1s);
    rig.Tap(u"HomeTab"_s);
    rig.Advance(1s);
    std::tie(state.counters["again_ms"], state.counters["again_wall_ms"]) = tapped();
  }
}
BENCHMARK(ShopTab)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The rise over `steps` of the line that fits the readings best, taken one step apart.
double FittedRise(const std::vector<double>& readings, double steps) {
  const auto count = static_cast<double>(readings.size());
  double meanStep = (count - 1) / 2;
  double mean = 0;
  for (const double reading : readings) mean += reading / count;
  double covariance = 0;
  double variance = 0;
  for (std::size_t step = 0; step < readings.size(); ++step) {
    covariance += (static_cast<double>(step) - meanStep) * (readings[step] - mean);
    variance += (static_cast<double>(step) - meanStep) * (static_cast<double>(step) - meanStep);
  }
  return variance > 0 ? covariance / variance * steps : 0;
}

// The stand-in shares the process, so it drops its logs of requests, commands and packets after each match, and the
// growth is the game's, apart from the little the stand-in keeps of each finished match (rooms until they expire,
// fees). Each reading is taken at rest: the closed table's items, which QML deletes through the event loop that the
// hand-stepped clock does not run, are gone, and so are the threads that paint ahead; the painted store has written the
// images that it keeps for the next start (the first 30 s of the run, which take in many matches on this clock). The
// growth is read from the line that fits the readings after each of the 10th to the 100th match, beside the two
// readings.
void HundredMatches(benchmark::State& state) {
  Rig rig(2s);
  test::StartAtHome(rig);
  std::vector<double> resident;
  std::vector<double> heap;
  for (int played = 0; auto _ : state) {
    rig.SitDown();
    rig.WatchMatch();
    rig.ReturnToMenu();
    rig.ForgetServerHistory();
    if (++played >= 10) {
      rig.ComeToRest();
      resident.push_back(ResidentMebibytes());
      heap.push_back(HeapInUseMebibytes());
    }
  }
  const double steps = static_cast<double>(resident.size() - 1);
  state.counters["tenth_mib"] = resident.front();
  state.counters["tenth_heap_mib"] = heap.front();
  state.counters["last_mib"] = resident.back();
  state.counters["last_heap_mib"] = heap.back();
  state.counters["fitted_mib"] = FittedRise(resident, steps);
  state.counters["fitted_heap_mib"] = FittedRise(heap, steps);
  state.counters["least_heap_mib"] = std::ranges::min(heap);
  state.counters["most_heap_mib"] = std::ranges::max(heap);
}
BENCHMARK(HundredMatches)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmora::bench
