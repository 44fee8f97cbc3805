#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/async/frame_loop.h"
#include "platform/async/owner.h"
#include "platform/async/wait.h"
#include "platform/time/clock.h"

namespace zelmora::bench {
namespace {

using platform::Owner;

/// A component of a scene, waiting in a flow of its own as most of them do: a countdown, an animation, a request.
class Waiter : public Owner {
 public:
  Task<> Wait() { co_await Delay(1h, Token()); }
};

/// A scene of `owners` components, each with a waiting flow, while as many flows of the run's services wait beside
/// them, started as the scene went on, so that the two kinds lie mixed in the list of flows. A walk over every flow for
/// every owner, or a search that starts again from the first flow for every flow that it drops, would show here.
template <class Holder>
struct Scene {
  explicit Scene(int owners) {
    for (int index = 0; index < owners; ++index) {
      Flows.push_back(Components.emplace_back(Holder(new Waiter()))->Wait());
      Flows.push_back(Services.Wait());
    }
  }

  Waiter Services;
  std::vector<Holder> Components;
  std::vector<Task<>> Flows;
};

// The end of a scene: every component is destroyed at once, and their waiting flows are dropped when the frame ends.
void DropFlowsAtSceneEnd(benchmark::State& state) {
  ManualClock clock;
  FrameLoop frames(clock);
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene<Owned<Waiter>>>(static_cast<int>(state.range(0)));
    state.ResumeTiming();

    scene->Components.clear();
    frames.FreeAll();

    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DropFlowsAtSceneEnd)->RangeMultiplier(4)->Range(64, 4096)->Complexity()->Unit(benchmark::kMillisecond);

// Components that a list makes are deleted outright by QML, and each drops its own flows on the spot.
void DropFlowsOfOwnersDeletedOutright(benchmark::State& state) {
  ManualClock clock;
  FrameLoop frames(clock);
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene<std::unique_ptr<Waiter>>>(static_cast<int>(state.range(0)));
    state.ResumeTiming();

    scene->Components.clear();

    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DropFlowsOfOwnersDeletedOutright)
    ->RangeMultiplier(4)
    ->Range(64, 4096)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmora::bench
