#include <numeric>

#include <benchmark/benchmark.h>

#include "rig.h"
#include "support/journey/menu_steps.h"

namespace zelmora::bench {
namespace {

standin::Fault BoardOf(int rowCount) {
  return standin::Fault::Edit([rowCount](standin::JsonValue& board) {
    auto& rows = board.at("TopUsers").as_array();
    rows.clear();
    for (int rank = 1; rank <= rowCount; ++rank) {
      rows.emplace_back(standin::JsonObject{{"Rank", rank}, {"Trophy", 2000}});
    }
  });
}

void Leaderboard(benchmark::State& state) {
  Rig rig(Duration(1s) / 120);
  rig.Player().Trophy = 2000;
  rig.Player().Xp = 3000;  // A newcomer has no league yet.
  rig.Server().Inject("Leaderboard/getLeaderboard", BoardOf(static_cast<int>(state.range())));
  test::StartAtHome(rig);
  rig.Tap(u"LeaderboardButton"_s);
  QQuickItem* list = rig.WaitFor(u"Rows"_s);
  rig.Advance(2s);

  const QPointF low = rig.PointOf(list, {0.3, 0.9});
  const QPointF high = rig.PointOf(list, {0.3, 0.1});
  for (auto _ : state) {
    const auto frames = rig.MeasureFrames([&] {
      for (int round = 0; round < 20; ++round) {
        rig.Drag(low, high, 250ms);
        rig.Drag(high, low, 250ms);
      }
    });
    state.counters["frame_ms"] = std::reduce(frames.begin(), frames.end()).count() / static_cast<double>(frames.size());
  }
}
BENCHMARK(Leaderboard)->Arg(50)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmora::bench
