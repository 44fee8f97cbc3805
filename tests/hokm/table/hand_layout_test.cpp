/*
 * Sorts one hand under five trumps and compares the order that LiesBefore gives.
 */
#include "hokm/table/cards/hand_layout.h"

#include "hokm/match/table_fixture.h"

namespace zelmora::hokm {
namespace {

TEST(HandLayout, SuitsAlternateInColourWithTheTrumpLast) {
  // With Diamonds as trump the suits run clubs, hearts, spades, diamonds, which is black, red,
  // black, red. Within a suit the lower card comes first, 3C before AC. Naras expects the same
  // order as Hearts.
  const std::pair<ETrumpSuit, QString> cases[] = {{ETrumpSuit::Diamonds, u"3C AC 5H KS 2D"_s},
                                                  {ETrumpSuit::Clubs, u"5H KS 2D 3C AC"_s},
                                                  {ETrumpSuit::Spades, u"5H 3C AC 2D KS"_s},
                                                  {ETrumpSuit::Hearts, u"3C AC 2D KS 5H"_s},
                                                  {ETrumpSuit::Naras, u"3C AC 2D KS 5H"_s}};
  for (const auto& [trump, sorted] : cases) {
    CardList hand = Cards(u"2D AC 5H KS 3C"_s);
    std::ranges::sort(hand, [&](auto left, auto right) { return LiesBefore(left, right, trump); });
    EXPECT_EQ(hand, Cards(sorted));
  }
}

}  // namespace
}  // namespace zelmora::hokm
