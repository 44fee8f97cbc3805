/*
 * Checks the poses that LayOutFan gives for rows of cards: first the spacing by tilt alone, then
 * the positions along the curve.
 */
#include "table/cards/fan_layout.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "support/geometry.h"

namespace zelmora::table {
namespace {

TEST(FanLayout, TheFanIsCentredAndLeavesAGapAfterEachCardThatMayBePlayed) {
  // With a degree for each slot, a card's tilt is its distance from the middle.
  const auto slotsOf = [](const std::vector<bool>& playable) {
    std::vector<double> tilts;
    for (const Pose& slot : LayOutFan(playable, {.RotationRange = 1})) tilts.push_back(slot.Rotation);
    return tilts;
  };
  using testing::ElementsAre;
  EXPECT_THAT(slotsOf({}), ElementsAre());
  EXPECT_THAT(slotsOf({true, true, true, true}), ElementsAre(1.5, 0.5, -0.5, -1.5));
  EXPECT_THAT(slotsOf({false, false, false}), ElementsAre(1, 0, -1));
  // Five cards and a gap after each of the two playable ones take slots 0 to 6, with the middle at
  // 3. The cards sit in slots 0, 1, 3, 4 and 5, hence these tilts. When all cards are playable, as
  // above, there are no gaps.
  EXPECT_THAT(slotsOf({false, true, false, false, true}), ElementsAre(3, 2, 0, -1, -2));

  const auto full = LayOutFan(std::vector(13, true), {.DistanceRange = {2, 0.5}});
  // With thirteen cards the seventh is in the middle, at the origin, and the first lies six steps
  // of 2π/52 away from it.
  const double first = std::numbers::pi / 2 + 6 * 2 * std::numbers::pi / 52;
  EXPECT_THAT(full[0].Position, test::IsNear(600 * std::cos(first), 150 * (std::sin(first) - 1)));
  EXPECT_THAT(full[6].Position, test::IsNear(0, 0));
}

}  // namespace
}  // namespace zelmora::table
