/*
 * Checks the rules that decide whether a room is locked, what it pays and in which order rooms are
 * listed. They are plain functions over records, so each test is a table or list of inputs with
 * its expected results, and no fixture is needed.
 */
#include "menu/rooms/room_rules.h"

#include <gtest/gtest.h>

namespace zelmora::menu {
namespace {

using records::EntryMetaTypes;

TEST(RoomRules, ACardsLockAndTheRankedUnlockDifferOnlyOverWhatIsMissingOrUnknown) {
  using enum EntryMetaTypes;
  constexpr auto Unknown = static_cast<EntryMetaTypes>(7);
  // With 80 trophies of 100 the card is locked and names no level; with 120 the trophies suffice,
  // and level 3 against 5 makes it name level 5. The two rules part in two rows: an unknown
  // requirement followed by an unmet Xp one, and a missing amount. There the card stays open but
  // ranked play does not. A title that is no number, such as "Master", does not meet a level.
  const struct {
    std::vector<records::EntryMetaVM> Requirements;
    std::optional<int> Amount;
    QString Title;
    bool Locked;
    int RequiredLevel;
    bool Ranked;
  } cases[] = {
      {{}, 0, u"1"_s, false, 0, true},
      {{{Trophy, 100}, {Level, 5}}, 80, u"3"_s, true, 0, false},
      {{{Trophy, 100}, {Level, 5}}, 120, u"3"_s, true, 5, false},
      {{{Trophy, 100}, {Xp, 100}, {Level, 5}}, 100, u"5"_s, false, 0, true},
      {{{Unknown, 1}, {Xp, 1000}}, 10, u"1"_s, false, 0, false},
      {{{Unknown, 1}}, 10, u"1"_s, false, 0, true},
      {{{Xp, 1}, {Trophy, 1}}, std::nullopt, u"1"_s, false, 0, false},
      {{{Level, 3}}, 10, u"Master"_s, true, 3, false},
  };
  for (int number = 0; const auto& test : cases) {
    SCOPED_TRACE(number++);
    const records::UserLevelViewModel level{.LevelTitle = test.Title, .UserCurrentAmount = test.Amount};
    const RoomLock lock = TestRoomLock(test.Requirements, level, level);
    EXPECT_EQ(lock.IsLocked, test.Locked);
    EXPECT_EQ(lock.RequiredLevel, test.RequiredLevel);
    EXPECT_EQ(RankedUnlockHelper::MeetsRequirements(test.Requirements, level, level), test.Ranked);
  }
}

TEST(RoomRules, RewardsFallBackToThePlainPrizeWhenTheirListIsOfNoUse) {
  // The first usable entry of a type wins, so 500 is taken and the later 9 ignored. Without one,
  // the plain prize of 100 stands. The last number is the trophy weight times the second argument:
  // 2 * 15 = 30.
  const std::pair<QString, RoomRewards> cases[] = {
      {uR"([{"Type": 8, "Data": "5"}, {"Type": 1, "Data": "500"}, {"Type": 1, "Data": "9"}])"_s, {500, 5, 0, 30}},
      {uR"([{"Type": 1, "Data": "many"}])"_s, {100, 0, 0, 30}},
      {u"[{"_s, {100, 0, 0, 30}},
      {{}, {100, 0, 0, 30}},
  };
  for (const auto& [meta, rewards] : cases) {
    EXPECT_EQ(RewardsOf({.prize = 100, .prize_meta = meta, .trophy_weight = 2}, 15), rewards) << meta.toStdString();
  }
}

// Room 2 is of the other kind and drops out. Rooms 3 and 4 share order 2 and must stay as they
// came, so the sort has to be stable; room 1 with order 5 follows.
TEST(RoomRules, RoomsOfOneKindKeepTheServersOrderWhereTheirDisplayOrderTies) {
  const std::vector<records::RoomsDTO> rooms{{.id = 1, .display_order = 5},
                                             {.id = 2, .matchCategoryType = records::MatchCategoryType::SinglePLayer},
                                             {.id = 3, .display_order = 2},
                                             {.id = 4, .display_order = 2}};
  std::vector<int> ids;
  for (const auto& room : RoomsForSession(rooms, core::SessionKind::Online)) ids.push_back(room.id);
  EXPECT_EQ(ids, (std::vector{3, 4, 1}));
}

}  // namespace

}  // namespace zelmora::menu
