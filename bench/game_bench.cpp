#include <benchmark/benchmark.h>

#include "rig.h"
#include "support/journey/menu_steps.h"

namespace zelmora::bench {
namespace {

constexpr Duration FrameAt120 = Duration(1s) / 120;

// The clock is stepped by hand, so the intro's animations cost no waiting.
void SignIn(benchmark::State& state) {
  Rig rig(1s);
  rig.Start();
  rig.Advance(2 * FrameAt120);
  for (auto _ : state) {
    rig.WaitForScene(core::Scenes::MainMenu);
    rig.Advance(1s);
  }
}
BENCHMARK(SignIn)->Iterations(1)->Unit(benchmark::kMillisecond);

void WholeMatch(benchmark::State& state) {
  Rig rig(FrameAt120);
  test::StartAtHome(rig);
  rig.SitDown();
  for (auto _ : state) {
    const auto frames = rig.MeasureFrames([&] { rig.WatchMatch(); });
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p99_ms"] = Percentile(frames, 0.99).count();
    state.counters["worst_ms"] = Percentile(frames, 1).count();
  }
}
BENCHMARK(WholeMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

// The stand-in shares the process, so it drops its logs of requests, commands and packets after each match, and the
// growth is the game's, apart from the little the stand-in keeps of each finished match (rooms until they expire,
// fees).
void HundredMatches(benchmark::State& state) {
  Rig rig(2s);
  test::StartAtHome(rig);
  for (int played = 0; auto _ : state) {
    rig.SitDown();
    rig.WatchMatch();
    rig.ReturnToMenu();
    rig.ForgetServerHistory();
    if (++played == 10) {
      state.counters["tenth_mib"] = ResidentMebibytes();
      state.counters["tenth_heap_mib"] = HeapInUseMebibytes();
    }
  }
  state.counters["last_mib"] = ResidentMebibytes();
  state.counters["last_heap_mib"] = HeapInUseMebibytes();
}
BENCHMARK(HundredMatches)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmora::bench
