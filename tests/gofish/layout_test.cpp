/*
 * Pins down two pure layout calculations with worked numbers: the place of each card in a fan, and
 * the rectangle in which a table picture is drawn.
 */
#include <gtest/gtest.h>

#include "gofish/hand/hand_cards_arranger.h"
#include "gofish/scene/in_game_table_handler.h"
#include "support/printers.h"

namespace zelmora::gofish {
namespace {

TEST(GoFishFan, IsAnArcWithItsFirstCardAtTheLeft) {
  struct Case {
    int Index;
    int Count;
    Pose Place;
  };
  // The expected rotation is (count - 1) / 2 - index, so card 2 of 4 gets 1.5 - 2 = -0.5. A card
  // half a step from the middle lies 49.38 away with two cards but 37.6 with four: more cards
  // stand closer together.
  for (const auto& [index, count, expected] : {Case{0, 1, {{0, 0}, 0}},
                                               {0, 2, {{-49.38, -4.09}, 0.5}},
                                               {2, 3, {{84.52, -12.15}, -1}},
                                               {0, 4, {{-110.44, -21.07}, 1.5}},
                                               {2, 4, {{37.6, -2.37}, -0.5}}}) {
    const Pose place = HandFan().PlaceOf(index, count);
    EXPECT_LT((place.Position - expected.Position).manhattanLength(), 0.01) << index << " of " << count;
    EXPECT_EQ(place.Rotation, expected.Rotation);
  }
}

TEST(GoFishTablePicture, CentresItsContentAndIsNeverLargerThanTheDefault) {
  const PictureContent wide{{400, 200}, {100, 0, 200, 100}};
  // The content is 200 wide and fills the 1000 of the screen at scale 5. Its centre (200, 50)
  // becomes (1000, 250), which the offset (-500, 750) moves to the screen's centre (500, 1000).
  EXPECT_EQ(FitTablePicture(wide, wide, {1000, 2000}), QRectF(-500, 750, 2000, 1000));

  const PictureContent borderless{{400, 200}, {0, 0, 400, 200}};
  // The default picture has no border and needs only scale 2.5, which caps the scale of 5 that the
  // first picture would take by itself.
  EXPECT_EQ(FitTablePicture(wide, borderless, {1000, 2000}), QRectF(0, 875, 1000, 500));

  // A picture without content gives an empty rectangle, so there is no division by its zero width
  // to worry about in the result.
  EXPECT_TRUE(FitTablePicture({{400, 200}, {}}, wide, {1000, 2000}).isEmpty());
}

}  // namespace
}  // namespace zelmora::gofish
