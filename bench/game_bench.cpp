#include <malloc.h>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/art/raster.h"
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
// fees). The threads that paint ahead hold memory of their own while they live, which would make either reading 10 to
// 15 MiB higher whenever it fell in their lifetime; they are let go before both, as a quiet game lets them go.
void HundredMatches(benchmark::State& state) {
  Rig rig(2s);
  test::StartAtHome(rig);
  const auto measure = [&](const std::string& when) {
    platform::raster::FinishPainting();
    malloc_trim(0);
    state.counters[when + "_mib"] = ResidentMebibytes();
    state.counters[when + "_heap_mib"] = HeapInUseMebibytes();
  };
  for (int played = 0; auto _ : state) {
    rig.SitDown();
    rig.WatchMatch();
    rig.ReturnToMenu();
    rig.ForgetServerHistory();
    if (++played == 10) measure("tenth");
  }
  measure("last");
}
BENCHMARK(HundredMatches)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmora::bench
