#pragma once

#include <random>
#include <vector>

#include "standin/room/rooms.h"
#include "support/journey/menu_steps.h"

namespace zelmora::test {

/// The value of an environment variable that sizes a round, or what the short round uses.
int RoundSetting(const char* variable, int shortRound);
/// `count` seeds from `SOAK_SEED` on.
std::vector<int> Seeds(int count);

/// A journey whose course is drawn from its seed, which the test's name ends in.
class SoakJourney : public Journey, public testing::WithParamInterface<int> {
 public:
  static std::string NameOfSeed(const testing::TestParamInfo<int>& run) { return "Seed" + std::to_string(run.param); }

 protected:
  SoakJourney();
  void TearDown() override;

  int Below(std::size_t bound) { return static_cast<int>(_dice() % bound); }
  bool OneIn(int times) { return Below(times) == 0; }
  template <class List>
  auto AnyOf(const List& list) {
    return list[Below(std::size(list))];
  }

  /// Whatever takes a press, in the topmost dialog if there is one.
  std::vector<QQuickItem*> Controls();
  void TapAnyControl();
  /// Taps the first of these that is shown. False when none is.
  bool TapFirstOf(std::initializer_list<QStringView> paths);

  /// Mends the servers and gets to a home page that takes taps, by taps and the back key alone. Throws when stuck.
  void FindTheWayHome();

  standin::Rooms& Rooms() { return Server().Rooms(); }

 private:
  void StepTowardsHome();
  bool IsAtHome();
  bool FooterAnswers();

  std::mt19937 _dice{static_cast<unsigned>(GetParam())};
  /// The game rightly logs the failures that it is dealt.
  ExpectedWarnings _logged;
};

}  // namespace zelmora::test
