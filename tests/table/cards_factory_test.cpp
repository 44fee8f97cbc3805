/*
 * Checks how a pack name, a suit and a rank become a sprite name. One test uses the catalogue's
 * own pack and compares the two games' ranks; the other builds small packs with holes to see what
 * fills them.
 */
#include "table/cards/cards_factory.h"

#include <climits>

#include <gtest/gtest.h>

#include "platform/vocabulary.h"
#include "support/printers.h"

namespace zelmora::table {
namespace {

using records::Suit;

// The sprite lookups accept this plain type, so the tests need no real card from either game.
struct AnyCard {
  int Rank;
  records::Suit Suit;
};

TEST(CardsFactory, TheTwoGamesCountRanksApart) {
  session::CardsData catalogue;
  CardsFactory cards;
  cards.Init(catalogue);
  const QString pack = u"cardpack_1"_s;
  // Here rank 1 is the two and rank 13 the ace, while the Go Fish lookup has the two at rank 2.
  EXPECT_EQ(cards.GetCardSprite(pack, AnyCard{1, Suit::Hearts}), u"cards/cardpack_1/hearts_2"_s);
  EXPECT_EQ(cards.GetGoFishCardSprite(pack, AnyCard{2, Suit::Hearts}), u"cards/cardpack_1/hearts_2"_s);
  EXPECT_EQ(cards.GetCardSprite(pack, AnyCard{13, Suit::Clubs}), u"cards/cardpack_1/clubs_ace"_s);
  // INT_MIN would overflow if the rank were turned into an index before its range is checked.
  for (const int rank : {0, 14, INT_MIN}) EXPECT_EQ(cards.GetCardSprite(pack, AnyCard{rank, Suit::Clubs}), QString());
}

TEST(CardsFactory, WhatAPackLacksComesFromTheFirst) {
  // The second pack has its own two of hearts, a blank three, no clubs and no icon. The first pack
  // fills those gaps, but neither has spades, so that lookup gives an empty name.
  const CardsFactory cards({{u"first"_s, u"icon"_s, {{Suit::Hearts, {u"h2"_s, u"h3"_s}}, {Suit::Clubs, {u"c2"_s}}}},
                            {u"gappy"_s, {}, {{Suit::Hearts, {u"own"_s, {}}}}}},
                           u"back"_s);
  EXPECT_EQ(cards.GetCardSprite(u"gappy"_s, AnyCard{1, Suit::Hearts}), u"own"_s);
  EXPECT_EQ(cards.GetCardSprite(u"gappy"_s, AnyCard{2, Suit::Hearts}), u"h3"_s);
  EXPECT_EQ(cards.GetCardSprite(u"gappy"_s, AnyCard{1, Suit::Clubs}), u"c2"_s);
  EXPECT_EQ(cards.GetCardSprite(u"gappy"_s, AnyCard{1, Suit::Spades}), QString());
  EXPECT_EQ(cards.GetCardSprite({}, AnyCard{1, Suit::Hearts}), u"h2"_s);
  EXPECT_EQ(cards.GetPackSprite(u"gappy"_s), u"icon"_s);
  EXPECT_TRUE(cards.HasPack(u"gappy"_s));
  EXPECT_FALSE(cards.HasPack(u"Gappy"_s));
}

}  // namespace
}  // namespace zelmora::table
