/*
 * Checks the number of coins asked for a number of chips at a given rate.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ui/pages/tab_in_page.h"

namespace zelmora::ui {

TEST(ChipPrice, IsRoundedUpInSinglePrecisionAndAbsentForARateThatBuysNothing) {
  EXPECT_EQ(CoinsNeededForChips(7, 2.F), 4);
  // 0.7F is slightly less than 0.7, so a quotient in double precision would pass 10 and round up
  // to 11.
  EXPECT_EQ(CoinsNeededForChips(7, 0.7F), 10);
  // At 1e-20 the price would not fit an int, so it counts as absent too.
  for (const float rate : {0.F, -1.F, 1e-20F, std::nanf("")})
    EXPECT_EQ(CoinsNeededForChips(7, rate), std::nullopt) << rate;
}

}  // namespace zelmora::ui
