#include "platform/audio/audio_manager.h"

#include <QtEndian>

#include "support/loop_test.h"
#include "support/test_device.h"

namespace zelmora::platform {
namespace {

/// Remembers the volume of each clip that is playing.
struct Ear : IAudioOutput {
  void Play(const QString& clip, double volume, bool /*loop*/) override { Playing[clip] = volume; }
  void SetVolume(const QString& clip, double volume) override { Playing.at(clip) = volume; }
  void Stop(const QString& clip) override { Playing.erase(clip); }

  std::map<QString, double> Playing;
};

class AudioManagerTest : public test::LoopTest {
 protected:
  QString HalfSecondClip() const {
    QByteArray wav(44 + 500, '\0');
    qToLittleEndian<quint32>(1000, wav.data() + 28);
    EXPECT_TRUE(device.Folder.Write(u"ding.wav"_s, wav));
    return device.Folder.PathOf(u"ding.wav"_s);
  }

  test::TestDevice device;
  Ear* ear = new Ear;
  AudioManager audio{{.Sounds = {HalfSecondClip()}, .Music = {u"tune"_s}}, std::unique_ptr<IAudioOutput>(ear)};
};

TEST_F(AudioManagerTest, ASoundPlaysForItsLengthAndIsSilentWhenMuted) {
  audio.PlaySound(0);
  Advance(499ms);
  EXPECT_TRUE(audio.IsSoundPlaying(0));
  EXPECT_EQ(ear->Playing.size(), 1);
  Advance(1ms);
  EXPECT_FALSE(audio.IsSoundPlaying(0));

  audio.SetSoundMuted(true);
  audio.PlaySound(0);
  audio.PlaySound(7);
  EXPECT_TRUE(ear->Playing.empty());
}

TEST_F(AudioManagerTest, MusicStartedWhileMutedIsHeardOnceUnmuted) {
  audio.SetMusicMuted(true);
  audio.PlayMusic(0);
  EXPECT_EQ(ear->Playing.at(u"tune"_s), 0);
  audio.SetMusicMuted(false);
  EXPECT_GT(ear->Playing.at(u"tune"_s), 0);
}

TEST_F(AudioManagerTest, AFadeEndsTheMusicUnlessItIsStartedAgain) {
  audio.PlayMusic(0);
  const double full = ear->Playing.at(u"tune"_s);
  audio.FadeOutMusic(1s);
  Advance(500ms);
  EXPECT_DOUBLE_EQ(ear->Playing.at(u"tune"_s), full / 2);

  audio.PlayMusic(0);
  Advance(2s);
  EXPECT_EQ(ear->Playing.at(u"tune"_s), full);

  audio.FadeOutMusic(1s);
  Advance(1s);
  EXPECT_TRUE(ear->Playing.empty());
}

}  // namespace
}  // namespace zelmora::platform
