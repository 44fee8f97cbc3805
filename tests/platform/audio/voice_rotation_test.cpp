#include "platform/audio/voice_rotation.h"

#include <gmock/gmock.h>

namespace zelmora::platform {
namespace {

// A deal starts a card's rustle every 50 ms and each rings for 114 ms: the starts must not cut one another off.
TEST(VoiceRotation, RepeatsRingTogetherAndOnlyAFullSetCutsTheOldest) {
  VoiceRotation rotation(4);
  std::vector<bool> sounding(4, false);
  const auto start = [&] {
    const std::size_t voice = rotation.Next([&](std::size_t index) { return sounding[index]; });
    EXPECT_LT(voice, sounding.size());
    sounding[voice] = true;
    return voice;
  };

  std::vector<std::size_t> started;
  for (int card = 0; card < 4; ++card) started.push_back(start());
  EXPECT_THAT(started, testing::UnorderedElementsAre(0, 1, 2, 3));
  EXPECT_EQ(start(), started[0]) << "every voice is busy, so the oldest start gives way";
  EXPECT_EQ(start(), started[1]);

  sounding[started[3]] = false;
  EXPECT_EQ(start(), started[3]) << "a voice that has fallen silent comes before a busy one";
  sounding.assign(4, false);
  const std::size_t afterSilence = start();
  EXPECT_EQ(afterSilence, started[2]) << "among silent voices, the one started longest ago";
}

// Two sounds of a card laid down, each in two takes: a trick of four plays need not repeat itself. A deal and a
// shower of coins alternate two takes as well, so that their quick repeats differ.
TEST(VoiceRotation, ACardPlayComesInTakesAndOtherClipsInOne) {
  EXPECT_THAT(TakesOf(u":/sounds/play_card_1.wav"_s),
              testing::ElementsAre(u":/sounds/play_card_1.wav"_s, u":/sounds/play_card_1.2.wav"_s));
  EXPECT_THAT(TakesOf(u":/sounds/play_card_2.wav"_s), testing::SizeIs(2));
  EXPECT_THAT(TakesOf(u":/sounds/deal_card.wav"_s), testing::SizeIs(2));
  EXPECT_THAT(TakesOf(u":/sounds/coin_earn.wav"_s), testing::SizeIs(2));
  EXPECT_THAT(TakesOf(u":/sounds/button_click.wav"_s), testing::ElementsAre(u":/sounds/button_click.wav"_s));
  EXPECT_THAT(TakesOf(u":/sounds/missing"_s), testing::ElementsAre(u":/sounds/missing"_s));
}

}  // namespace
}  // namespace zelmora::platform
