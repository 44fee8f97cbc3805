#include "platform/audio/voice_bank.h"

#include <gmock/gmock.h>

namespace zelmora::platform {
namespace {

/// Voices that write down what is done with them, and sound from their start until `Silence`.
struct Voices {
  struct Voice : IVoice {
    Voice(Voices& all, QString take) : All(all), Take(std::move(take)) {}
    bool IsPlaying() const override { return Playing; }
    void Play(double volume, bool loop) override {
      Playing = true;
      Volume = volume;
      Loop = loop;
      All.Log.push_back(u"play "_s + Take);
    }
    void SetVolume(double volume) override { Volume = volume; }
    void Stop() override { Playing = false; }

    Voices& All;
    QString Take;
    bool Playing = false;
    bool Loop = false;
    double Volume = 0;
  };

  VoiceBank::MakeVoice Maker() {
    return [this](const QString& take) {
      auto voice = std::make_unique<Voice>(*this, take);
      Made.push_back(voice.get());
      Log.push_back(u"load "_s + take);
      return voice;
    };
  }

  std::vector<Voice*> Made;
  QStringList Log;
};

// The coins of a shower land 50 ms apart, each ringing on under the next: the clip's voices are all loaded when its
// first coin starts, after that start, so that no later coin waits for its file while the shower lands.
TEST(VoiceBank, AClipLoadsAllItsVoicesAtItsFirstStartAndNoneWhileItsRepeatsLand) {
  Voices voices;
  VoiceBank bank(voices.Maker());
  const QString coin = u":/sounds/coin_earn.wav"_s;
  const QString second = u":/sounds/coin_earn.2.wav"_s;

  bank.Play(coin, 0.8, false);
  ASSERT_EQ(voices.Made.size(), VoiceRotation::MostVoices);
  EXPECT_EQ(voices.Log.mid(0, 3), (QStringList{u"load "_s + coin, u"play "_s + coin, u"load "_s + second}))
      << "the first coin sounds before the other voices load";
  for (std::size_t voice = 0; voice < voices.Made.size(); ++voice) {
    EXPECT_EQ(voices.Made[voice]->Take, voice % 2 ? second : coin) << "voice " << voice;
  }

  for (int landing = 1; landing < 10; ++landing) bank.Play(coin, 0.8, false);
  EXPECT_EQ(voices.Made.size(), VoiceRotation::MostVoices) << "no voice is made while the coins land";
  EXPECT_EQ(voices.Log.filter(u"play "_s).size(), 10);
  EXPECT_EQ(voices.Log.filter(u"play "_s + second).size(), 5) << "the takes come in turn";
}

// The music is held once, on one voice; a volume or a stop reaches every voice of its own clip and makes none for a
// clip never played.
TEST(VoiceBank, ALoopHasOneVoiceAndAClipNeverPlayedHasNone) {
  Voices voices;
  VoiceBank bank(voices.Maker());
  bank.SetVolume(u"tune"_s, 0.5);
  bank.Stop(u"tune"_s);
  EXPECT_TRUE(voices.Made.empty());

  bank.Play(u"tune"_s, 0.5, true);
  bank.Play(u"tune"_s, 0.5, true);
  ASSERT_EQ(voices.Made.size(), 1u);
  EXPECT_TRUE(voices.Made[0]->Loop);

  bank.Play(u"ding"_s, 1, false);
  bank.Play(u"ding"_s, 1, false);
  bank.SetVolume(u"tune"_s, 0.25);
  EXPECT_DOUBLE_EQ(voices.Made[0]->Volume, 0.25);
  for (std::size_t voice = 1; voice < voices.Made.size(); ++voice) EXPECT_NE(voices.Made[voice]->Volume, 0.25);
  bank.Stop(u"ding"_s);
  EXPECT_TRUE(voices.Made[0]->Playing) << "the music plays on";
  for (std::size_t voice = 1; voice < voices.Made.size(); ++voice) EXPECT_FALSE(voices.Made[voice]->Playing);
}

}  // namespace
}  // namespace zelmora::platform
