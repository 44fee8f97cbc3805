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

// Quick repeats as the game makes them: each start at its moment, ringing for the clip's length on the voice the
// rotation gives it, which sounds take voice % takes.
struct Repeats {
  const char* What;
  std::size_t Takes;
  int ClipMs;
  int GapMs;
  int Starts;
  std::size_t Voices;  // what the clip holds at the end
  bool Cut;            // whether some start cuts off a voice still ringing
};

TEST(VoiceRotation, AClipGainsVoicesForItsRepeatsUpToABoundAndKeepsItsTakesInTurn) {
  const Repeats cases[] = {
      {"a shower of coins", 2, 330, 50, 10, 8, false},
      {"a deal of 52 in four takes", 4, 140, 50, 52, 4, false},
      {"a click now and then", 1, 60, 400, 5, 4, false},
      {"three takes come in rounds of three", 3, 330, 50, 12, 6, true},
      {"a clip far too fast stops at the bound", 2, 400, 10, 60, VoiceRotation::MostVoices, true},
  };
  for (const Repeats& repeats : cases) {
    VoiceRotation rotation = VoiceRotation::ForTakes(repeats.Takes);
    std::vector<int> endsAt;
    std::vector<std::size_t> takes;
    bool cut = false;
    for (int start = 0; start < repeats.Starts; ++start) {
      const int now = start * repeats.GapMs;
      const auto isSounding = [&](std::size_t voice) { return voice < endsAt.size() && endsAt[voice] > now; };
      const std::size_t voice = rotation.Next(isSounding);
      ASSERT_LT(voice, rotation.Size()) << repeats.What;
      cut = cut || isSounding(voice);
      endsAt.resize(rotation.Size(), 0);
      endsAt[voice] = now + repeats.ClipMs;
      takes.push_back(voice % repeats.Takes);
    }
    EXPECT_EQ(rotation.Size(), repeats.Voices) << repeats.What;
    EXPECT_EQ(rotation.Size() % repeats.Takes, 0u) << repeats.What << ": every take has as many voices";
    EXPECT_LE(rotation.Size(), VoiceRotation::MostVoices) << repeats.What;
    EXPECT_EQ(cut, repeats.Cut) << repeats.What;
    if (!repeats.Cut) {
      for (std::size_t at = 0; at < takes.size(); ++at) {
        EXPECT_EQ(takes[at], at % repeats.Takes) << repeats.What << ": start " << at << " sounds its take in turn";
      }
    }
  }
}

// What a clip loads ahead is its most voices: the rotation never hands out a voice past them, and a clip started faster
// than it can ring out reaches them all, in whole rounds of its takes.
TEST(VoiceRotation, NoStartGoesPastTheVoicesThatCanBeLoadedAhead) {
  for (std::size_t takes = 1; takes <= 5; ++takes) {
    VoiceRotation rotation = VoiceRotation::ForTakes(takes);
    for (int start = 0; start < 40; ++start) {
      EXPECT_LT(rotation.Next([](std::size_t) { return true; }), rotation.Most()) << takes << " takes";
    }
    EXPECT_EQ(rotation.Size(), rotation.Most()) << takes << " takes";
    EXPECT_EQ(rotation.Most() % takes, 0u) << takes << " takes";
    EXPECT_GE(rotation.Most(), VoiceRotation::FirstVoices) << takes << " takes";
  }
}

// Two sounds of a card laid down, each in two takes: a trick of four plays need not repeat itself. A deal comes in
// four takes and a shower of coins in two, so that their quick repeats differ.
TEST(VoiceRotation, ACardPlayComesInTakesAndOtherClipsInOne) {
  EXPECT_THAT(TakesOf(u":/sounds/play_card_1.wav"_s),
              testing::ElementsAre(u":/sounds/play_card_1.wav"_s, u":/sounds/play_card_1.2.wav"_s));
  EXPECT_THAT(TakesOf(u":/sounds/play_card_2.wav"_s), testing::SizeIs(2));
  EXPECT_THAT(TakesOf(u":/sounds/deal_card.wav"_s), testing::SizeIs(4));
  EXPECT_THAT(TakesOf(u":/sounds/coin_earn.wav"_s), testing::SizeIs(2));
  EXPECT_THAT(TakesOf(u":/sounds/button_click.wav"_s), testing::ElementsAre(u":/sounds/button_click.wav"_s));
  EXPECT_THAT(TakesOf(u":/sounds/missing"_s), testing::ElementsAre(u":/sounds/missing"_s));
}

}  // namespace
}  // namespace zelmora::platform
