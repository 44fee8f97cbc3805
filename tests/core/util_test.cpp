/*
 * Checks the small shared helpers one by one: shuffles and random picks, letter codes, map and
 * clone helpers, cooldowns, cancellation, session routing and the sound list. Tests that depend on
 * time move the fixture's clock instead of waiting.
 */
#include <map>
#include <numeric>

#include <QFile>

#include "core/audio/audio.h"
#include "core/signals/play_request.h"
#include "core/util/cancellation_token_extensions.h"
#include "core/util/data_fetch_cooldown.h"
#include "core/util/extensions.h"
#include "core/util/generic_tools.h"
#include "core/util/object_extensions.h"
#include "records/init_data.h"
#include "support/loop_test.h"

namespace zelmora::core {
namespace {

using UtilTest = test::LoopTest;

TEST_F(UtilTest, ShufflesALongListAndReachesEveryOrderOfAShortOne) {
  std::vector<int> sorted(1000);
  std::iota(sorted.begin(), sorted.end(), 0);
  auto shuffled = sorted;
  GenericTools::Shuffle(shuffled);
  // A fair shuffle of 1000 items could leave them in order, but the odds, one in 1000 factorial,
  // can be ignored.
  EXPECT_NE(shuffled, sorted);
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));

  std::set<std::array<int, 3>> orders;
  // Three items have six orders. If they are equally likely, the chance that 500 draws miss one of
  // them is negligible.
  for (int draw = 0; draw < 500; ++draw) {
    std::array three{1, 2, 3};
    GenericTools::Shuffle(three);
    orders.insert(three);
  }
  EXPECT_EQ(orders.size(), 6);
}

TEST_F(UtilTest, ReplaysAShuffleOnlyWithinTheList) {
  std::array list{'a', 'b', 'c'};
  // Each index names the partner to swap with, counting from the front: swapping places 0 and 2
  // gives c, b, a, then places 1 and 0 gives b, c, a.
  GenericTools::Shuffle(list, std::array{2, 0});
  EXPECT_THAT(list, testing::ElementsAre('b', 'c', 'a'));
  EXPECT_THROW(GenericTools::Shuffle(list, std::array{3}), std::out_of_range);
}

TEST_F(UtilTest, LetterCodes) {
  // Lower case comes before upper, so 51 is Z and 52 carries into the first letter. Two letters
  // end at 51 * 52 + 51 = 2703, and a larger value such as 9999 stays at ZZ.
  for (const auto& [value, code] : {std::pair{0, u"aa"_s}, {51, u"aZ"_s}, {52, u"ba"_s}, {9999, u"ZZ"_s}}) {
    EXPECT_EQ(GenericTools::ConvertToBase52(value), code);
  }
  EXPECT_THROW(GenericTools::ConvertToBase52(-1), std::out_of_range);
  EXPECT_THAT(GenericTools::GenerateUUID(200).toStdString(), testing::MatchesRegex("[0-9A-Za-z]{200}"));
}

TEST_F(UtilTest, AddingKeepsAPresentValueAndUpdatingReplacesIt) {
  std::map<QString, int> trophies{{u"sara"_s, 40}};
  // The addresses are compared to show that the helper returns the caller's map and not a copy.
  EXPECT_EQ(&GenericTools::AddIfNotExist(trophies, u"sara"_s, 0), &trophies);
  GenericTools::AddIfNotExist(trophies, u"nima"_s, 3);
  GenericTools::AddOrUpdate(trophies, u"nima"_s, 8);
  GenericTools::AddOrUpdate(trophies, u"omid"_s, 7);
  EXPECT_EQ(trophies, (std::map<QString, int>{{u"nima"_s, 8}, {u"omid"_s, 7}, {u"sara"_s, 40}}));
}

TEST_F(UtilTest, RandomItemsNeverRepeatAPosition) {
  const std::vector items{1, 2, 3};
  // Asking for five of three items gives all three once. A count of zero is an error here, but an
  // empty result from GetRandomItems.
  EXPECT_THAT(Extensions::GetUniqueRandomItems(items, 5), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_TRUE(Extensions::GetRandomItems(items, 0).empty());
  EXPECT_THROW(Extensions::GetUniqueRandomItems(items, 0), std::invalid_argument);
  EXPECT_THROW(Extensions::GetRandomItem(std::vector<int>()), std::out_of_range);
}

TEST_F(UtilTest, ACloneSharesNoRecord) {
  const records::GameInitDataVM original{.User = std::make_shared<records::UserDto>(records::UserDto{.coins = 5})};
  // A plain copy of the struct would share the User pointer and see the coins drop to 0.
  const auto copy = Extensions::Clone(original);
  original.User->coins = 0;
  EXPECT_EQ(copy.User->coins, 5);
}

TEST_F(UtilTest, ACooldownIgnoresTheDevicesDate) {
  DataFetchCooldown cooldown(60s);
  EXPECT_FALSE(cooldown.IsCoolingDown());
  cooldown.MarkUsed();
  // The date jumps an hour ahead, which would end a cooldown measured by it; 59 seconds of elapsed
  // time still leave one.
  Time.SetUtcNow(Time.UtcNow() + 1h);
  Advance(59s);
  EXPECT_EQ(cooldown.TimeRemaining(), 1s);
  Advance(1s);
  EXPECT_FALSE(cooldown.IsCoolingDown());
}

TEST_F(UtilTest, WaitingForACancellationEndsNormally) {
  const CancellationSource source;
  source.CancelAfter(1s);
  const Task<> waiting = CancellationTokenExtensions::WaitForCancellationAsync(source.Token());
  EXPECT_FALSE(waiting.IsDone());
  Advance(1100ms);
  // The cancellation is what the task waits for, so it counts as success and not as a cancelled
  // task.
  EXPECT_TRUE(waiting.IsSucceeded());
}

TEST_F(UtilTest, ARoomBelongsToOneKindOfSession) {
  const records::RoomsDTO single{.matchCategoryType = records::MatchCategoryType::SinglePLayer};
  EXPECT_TRUE(PlayRequestRouting::MatchesSession(&single, SessionKind::SinglePlayer));
  EXPECT_FALSE(PlayRequestRouting::MatchesSession(&single, SessionKind::Online));
  // An unknown kind of session matches no room, and a null room is accepted and matches nothing.
  EXPECT_FALSE(PlayRequestRouting::MatchesSession(&single, SessionKind::Unknown));
  EXPECT_FALSE(PlayRequestRouting::MatchesSession(nullptr, SessionKind::Online));
}

TEST_F(UtilTest, EverySoundHasItsFile) {
  const AudioLibrary library = Audio::Library();
  // Pins a position in the list: a sound inserted before it would shift the index.
  EXPECT_EQ(library.Sounds.at(23), u":/sounds/race_sound.wav"_s);
  for (const auto& clips : {library.Sounds, library.Music}) {
    for (const QString& clip : clips) EXPECT_TRUE(QFile::exists(clip)) << clip.toStdString();
  }
}

}  // namespace
}  // namespace zelmora::core
