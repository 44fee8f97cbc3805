#include <algorithm>
#include <numeric>

#include <QQuickItem>

#include <benchmark/benchmark.h>

#include "liveops/leaderboard/scroll/leaderboard_list.h"
#include "rig.h"
#include "support/journey/menu_steps.h"

namespace zelmora::bench {
namespace {

constexpr int ShortList = 50;
constexpr int LongList = 10'000;
constexpr int PassesOfEach = 9;
constexpr int RoundsPerPass = 20;

std::vector<liveops::LeaderboardViewData> BoardOf(int rowCount) {
  std::vector<liveops::LeaderboardViewData> rows;
  for (int rank = 1; rank <= rowCount; ++rank) rows.push_back({.User = {.Rank = rank, .Trophy = 2000}, .Rank = rank});
  return rows;
}

WallTime Mean(const std::vector<WallTime>& frames) {
  return std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
}

WallTime Median(std::vector<WallTime> passes) {
  std::ranges::sort(passes);
  return passes[passes.size() / 2];
}

// Both lists are shown in turn by the same page in one process, so that they share the window, the row views, the
// heap and whatever else runs on the machine at the time. Each pass drags its list up and back down over the middle of
// its length, where neither end comes into sight even in the 50 rows: both show the same number of rows moving at the
// same speed, and only their length differs. A pass's figure is the mean over its frames, so the frames in which a row
// comes into sight count as they fall; the median pass leaves out those that other work on the machine slowed down.
void Leaderboard(benchmark::State& state) {
  Rig rig(Duration(1s) / 120);
  rig.Player().Trophy = 2000;
  rig.Player().Xp = 3000;  // A newcomer has no league yet.
  test::StartAtHome(rig);
  rig.Tap(u"LeaderboardButton"_s);
  QQuickItem* list = rig.WaitFor(u"Rows"_s);
  rig.Advance(2s);

  auto* standings = qobject_cast<liveops::LeaderboardList*>(rig.WaitFor(u"Standings"_s));
  auto* view = list->property("flickable").value<QQuickItem*>();
  // Clear of the player's own row, which is pinned over the bottom of the list.
  const QPointF low = rig.PointOf(list, {0.3, 0.8});
  const QPointF high = rig.PointOf(list, {0.3, 0.1});
  const auto rounds = [&](int count) {
    for (int round = 0; round < count; ++round) {
      rig.Drag(low, high, 250ms);
      rig.Drag(high, low, 250ms);
    }
  };
  // A fresh list makes its row views in its first frames, which the warm-up round takes.
  const auto pass = [&](int rowCount) {
    standings->ShowRows(BoardOf(rowCount));
    const qreal reach = view->property("contentHeight").toReal() - view->height();
    view->setProperty("contentY", (reach - (low - high).y()) / 2);
    rounds(1);
    return Mean(rig.MeasureFrames([&] { rounds(RoundsPerPass); }).Thread);
  };

  for (auto _ : state) {
    std::vector<WallTime> shortPasses;
    std::vector<WallTime> longPasses;
    for (int turn = 0; turn < PassesOfEach; ++turn) {
      // Either list goes first in every other turn, so that a steady drift of the machine falls on both alike.
      const bool shortFirst = turn % 2 == 0;
      (shortFirst ? shortPasses : longPasses).push_back(pass(shortFirst ? ShortList : LongList));
      (shortFirst ? longPasses : shortPasses).push_back(pass(shortFirst ? LongList : ShortList));
    }
    std::vector<double> ratios;
    for (std::size_t turn = 0; turn < longPasses.size(); ++turn) ratios.push_back(longPasses[turn] / shortPasses[turn]);
    std::ranges::sort(ratios);
    state.counters["short_ms"] = Median(shortPasses).count();
    state.counters["long_ms"] = Median(longPasses).count();
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["lowest_ratio"] = ratios.front();
    state.counters["highest_ratio"] = ratios.back();
  }
}
BENCHMARK(Leaderboard)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmora::bench
