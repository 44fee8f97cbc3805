/*
 * Covers who sits where on the local player's screen and what is shown about each of them.
 * AssignSeats takes the opening command, the local user's id and the known participants; it
 * returns the seats in screen order, or nothing when the user is not part of the match.
 * Participants who are not known get a made-up profile.
 */
#include "hokm/match/controller/seating.h"

#include <set>

#include <gmock/gmock.h>

#include "../match/table_fixture.h"

namespace zelmora::hokm {
namespace {

// Joins the user ids in seat order, so a whole seating can be compared as one text.
QString UsersOf(const Seating& seating) {
  QStringList users;
  for (const SeatAssignment& seat : seating) users << seat.Participant.userId;
  return users.join(' ');
}

TEST(Seating, TheMateSitsOppositeAndTheNextToPlayOnTheLastSeat) {
  // Each row starts with the local user, whose id is cut from its first two characters. For user
  // 00, the mate 01 comes second, and 11, who plays next, comes last.
  for (const QString& expected : {u"00 01 10 11"_s, u"01 00 11 10"_s, u"10 11 01 00"_s, u"11 10 00 01"_s}) {
    const InitCmd init = FourSeats();
    const auto seating = AssignSeats(init, expected.left(2), {});
    ASSERT_TRUE(seating);
    EXPECT_EQ(UsersOf(*seating), expected);
    for (const SeatAssignment& seat : *seating)
      EXPECT_EQ(seat.Address, init.UserIdAddressMap.at(seat.Participant.userId));
  }
  EXPECT_FALSE(AssignSeats(FourSeats(), u"stranger"_s, {}));
}

TEST(Seating, OnlyTheLocalPlayersFriendsAreMarked) {
  const std::vector<records::MatchParticipant> participants{
      {.userId = u"00"_s, .metaData = records::UserVM{.friends = {u"00"_s, u"11"_s}}},
      {.userId = u"01"_s, .metaData = records::UserVM{.friends = {u"00"_s}}},
      {.userId = u"10"_s}};
  const auto friendsOf = [&](const QString& user) {
    const Seating seating = AssignSeats(FourSeats(), user, participants).value();
    return std::array{seating[0].IsFriend, seating[1].IsFriend, seating[2].IsFriend, seating[3].IsFriend};
  };
  EXPECT_THAT(friendsOf(u"00"_s), testing::ElementsAre(false, false, false, true));
  // This user has no profile data, so there is no list of friends to look in.
  EXPECT_THAT(friendsOf(u"10"_s), testing::Each(false));
}

TEST(Seating, AnUnknownUserGetsAnyOfTheNamesAndAFaceThatNoNewAccountWears) {
  // The generator is shared, and a fixed seed makes the draws repeatable. 300 tables of four seats
  // give 1200 draws, ample to meet all 59 names.
  Random::Shared().Seed(1);
  std::set<QString> names;
  std::set<int> avatars;
  for (int table = 0; table < 300; ++table) {
    const Seating seating = AssignSeats(FourSeats(), u"00"_s, {}).value();
    for (const SeatAssignment& seat : seating) {
      names.insert(seat.Participant.metaData.value().name);
      avatars.insert(seat.Participant.metaData.value().avatar_id.value());
    }
  }
  EXPECT_EQ(names.size(), 59);
  // Ids outside the catalogue, and the first of its faces, all show a new account's own face.
  EXPECT_THAT(avatars, testing::ElementsAre(130, 131));
}

}  // namespace
}  // namespace zelmora::hokm
