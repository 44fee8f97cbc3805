#include "platform/audio/audio_manager.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "platform/audio/voice_rotation.h"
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
  /// A clip of `length` that plays 1000 bytes a second.
  QString Clip(const QString& name, std::chrono::milliseconds length) const {
    QByteArray wav(44 + length.count(), '\0');
    qToLittleEndian<quint32>(1000, wav.data() + 28);
    EXPECT_TRUE(device.Folder.Write(name, wav));
    return device.Folder.PathOf(name);
  }
  QString HalfSecondClip() const { return Clip(u"ding.wav"_s, 500ms); }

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

TEST_F(AudioManagerTest, ASoundWithLengthsPlaysTheLongestThatFits) {
  const QString whole = HalfSecondClip();
  const QString longer = Clip(u"ding.last_200.wav"_s, 200ms);
  const QString shortest = Clip(u"ding.last_100.wav"_s, 100ms);
  Clip(u"ding.last_x.wav"_s, 300ms);  // Not a length of the sound; nor is another sound's.
  Clip(u"dingdong.last_300.wav"_s, 300ms);
  for (const auto& [room, clip] : std::vector<std::pair<std::chrono::milliseconds, QString>>{
           {2s, whole}, {500ms, whole}, {499ms, longer}, {200ms, longer}, {150ms, shortest}, {0ms, shortest}}) {
    SCOPED_TRACE(room.count());
    audio.PlaySoundWithin(0, room);
    EXPECT_THAT(ear->Playing, testing::ElementsAre(testing::Key(clip))) << "the other length is stopped";
  }

  audio.PlaySoundWithin(0, 300ms);
  Advance(199ms);
  EXPECT_TRUE(audio.IsSoundPlaying(0));
  Advance(1ms);
  EXPECT_FALSE(audio.IsSoundPlaying(0));
  audio.PlaySoundWithin(0, 300ms);
  audio.StopSound(0);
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

/// The samples of a 16-bit mono clip with the plain header.
std::vector<qint16> SamplesOf(const QString& clip) {
  QFile file(clip);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << clip.toStdString();
  const QByteArray data = file.readAll().mid(44);
  std::vector<qint16> samples(data.size() / 2);
  for (std::size_t at = 0; at < samples.size(); ++at)
    samples[at] = qFromLittleEndian<qint16>(data.constData() + 2 * at);
  return samples;
}

/// Where each tick starts, in seconds: the first sample past a fifth of the clip's peak, a tick's ring after the last.
std::vector<double> TicksOf(const std::vector<qint16>& samples) {
  constexpr double Rate = 22050;
  constexpr int Ring = 0.07 * Rate;
  const int peak = std::ranges::max(samples, {}, [](qint16 sample) { return std::abs(sample); });
  std::vector<double> ticks;
  for (int at = 0, quietUntil = 0; at < std::ssize(samples); ++at) {
    if (at < quietUntil || std::abs(samples[at]) * 5 < std::abs(peak)) continue;
    ticks.push_back(at / Rate);
    quietUntil = at + Ring;
  }
  return ticks;
}

// The coins of a shower land 50 ms apart, as the cards of a deal fly, and a sound has four voices: each take must have
// rung out before the fifth one starts, or the speaker cuts it off.
TEST(QuickRepeats, EveryTakeRingsOutBeforeTheFifthStarts) {
  for (const QString& take : TakesOf(u":/sounds/coin_earn.wav"_s) + TakesOf(u":/sounds/deal_card.wav"_s)) {
    EXPECT_LT(SamplesOf(take).size() / 22050.0, 4 * 0.05) << take.toStdString();
  }
}

// The turn timer's warning comes in lengths, each the end of the longest: every one quickens tick by tick to its very
// last tick, which falls at its end, and none of them clips.
TEST(TimerWarning, EveryLengthQuickensToItsLastTickAtItsEnd) {
  const QDir sounds(u":/sounds"_s);
  const auto longest = SamplesOf(sounds.filePath(u"player_timer.wav"_s));
  const auto longestTicks = TicksOf(longest);
  const QStringList lengths = sounds.entryList({u"player_timer.last_*.wav"_s});
  EXPECT_GE(lengths.size(), 3);
  for (const QString& name : lengths + QStringList{u"player_timer.wav"_s}) {
    SCOPED_TRACE(name.toStdString());
    const auto samples = SamplesOf(sounds.filePath(name));
    const auto ticks = TicksOf(samples);
    ASSERT_FALSE(ticks.empty());
    const double seconds = samples.size() / 22050.0;
    EXPECT_GT(ticks.back(), seconds - 0.05) << "the last tick rings out as the clip ends";
    for (std::size_t tick = 2; tick < ticks.size(); ++tick) {
      EXPECT_LT(ticks[tick] - ticks[tick - 1], ticks[tick - 1] - ticks[tick - 2]) << "tick " << tick;
    }
    EXPECT_LT(ticks.size() < 2 ? 0 : ticks.back() - ticks[ticks.size() - 2], 0.13) << "the last ticks are quick";
    const auto mostSamples = std::ranges::max(samples, {}, [](qint16 sample) { return std::abs(sample); });
    EXPECT_LE(std::abs(mostSamples), 29205) << "peaks stay below -1 dBFS";
    EXPECT_GE(std::abs(mostSamples), 25000) << "every length as loud as the whole";
    // The same ticks as the end of the longest, so that the pace is the one of the time left.
    const double offset = longest.size() / 22050.0 - seconds;
    ASSERT_LE(ticks.size(), longestTicks.size());
    for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
      EXPECT_NEAR(ticks[tick] + offset, longestTicks[longestTicks.size() - ticks.size() + tick], 0.002);
    }
  }
  EXPECT_GT(longest.size() / 22050.0, 4.9) << "a quarter of a 20 s turn";
}

}  // namespace
}  // namespace zelmora::platform
