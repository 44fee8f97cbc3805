#include "platform/audio/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// A sound counts as playing while it is heard: the game starts some only when they are not already playing, and a
// room's tail that nobody hears any more must not keep the next one silent.
TEST_F(AudioManagerTest, ASoundPlaysUntilItsTailHasFallenSilent) {
  // 16-bit samples at 1000 a second: 300 ms at full strength, then a tail 30 or 46 dB under it to 800 ms.
  const auto clip = [this](const QString& name, qint16 tail) {
    QByteArray wav(44, '\0');
    qToLittleEndian<quint16>(1, wav.data() + 20);
    qToLittleEndian<quint16>(1, wav.data() + 22);
    qToLittleEndian<quint32>(2000, wav.data() + 28);
    qToLittleEndian<quint16>(16, wav.data() + 34);
    for (int at = 0; at < 800; ++at) {
      const qint16 sample = at < 300 ? 10000 : tail;
      wav.append(reinterpret_cast<const char*>(&sample), 2);
    }
    EXPECT_TRUE(device.Folder.Write(name, wav));
    return device.Folder.PathOf(name);
  };
  for (const auto& [tail, heardAfterItsWindow] : {std::pair{qint16(50), false}, {qint16(316), true}}) {
    SCOPED_TRACE(tail);
    AudioManager sounds{{.Sounds = {clip(u"tail_%1.wav"_s.arg(tail), tail)}}};
    sounds.PlaySound(0);
    Advance(300ms);
    EXPECT_TRUE(sounds.IsSoundPlaying(0));
    Advance(100ms);  // The loud part's last 50 ms have passed.
    EXPECT_EQ(sounds.IsSoundPlaying(0), heardAfterItsWindow);
    Advance(400ms);
    EXPECT_FALSE(sounds.IsSoundPlaying(0));
  }

  // The matchmaking chime: a second player found 1.6 s after the first is announced with it again.
  AudioManager sounds{{.Sounds = {u":/sounds/match_maked.wav"_s}}};
  sounds.PlaySound(0);
  Advance(1300ms);
  EXPECT_TRUE(sounds.IsSoundPlaying(0));
  Advance(300ms);
  EXPECT_FALSE(sounds.IsSoundPlaying(0));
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

/// The level of a clip's `windowSeconds` that end `beforeEnd` seconds before its last sample, under its loudest
/// stretch of that length, in dB.
double UnderLoudest(const std::vector<qint16>& samples, double beforeEnd = 0, double windowSeconds = 0.05) {
  const auto Window = static_cast<std::size_t>(windowSeconds * 22050);
  const std::size_t until = samples.size() - std::min<std::size_t>(samples.size(), beforeEnd * 22050);
  double energy = 0;
  double loudest = 0;
  double there = 0;
  for (std::size_t at = 0; at < samples.size(); ++at) {
    energy += double(samples[at]) * samples[at];
    if (at >= Window) energy -= double(samples[at - Window]) * samples[at - Window];
    loudest = std::max(loudest, energy);
    if (at + 1 == until) there = energy;
  }
  return 10 * std::log10(loudest / std::max(there, 1.0));
}

// The coins of a shower land 50 ms apart, as the cards of a deal fly: the speaker gives each clip the voices that its
// takes need, so that no start cuts off one that still rings.
TEST(QuickRepeats, AShowerAndADealRingWholeOnTheVoicesOfTheirClip) {
  for (const auto& [clip, starts] : {std::pair{u":/sounds/coin_earn.wav"_s, 10}, {u":/sounds/deal_card.wav"_s, 52}}) {
    SCOPED_TRACE(clip.toStdString());
    const QStringList takes = TakesOf(clip);
    ASSERT_GE(takes.size(), 2);
    VoiceRotation rotation = VoiceRotation::ForTakes(takes.size());
    std::vector<double> endsAt;
    for (int start = 0; start < starts; ++start) {
      const double now = start * 0.05;
      const auto isSounding = [&](std::size_t voice) { return voice < endsAt.size() && endsAt[voice] > now; };
      const std::size_t voice = rotation.Next(isSounding);
      EXPECT_FALSE(isSounding(voice)) << "start " << start << " cuts a take off";
      endsAt.resize(rotation.Size(), 0);
      endsAt[voice] = now + SamplesOf(takes[voice % takes.size()]).size() / 22050.0;
    }
  }
}

// A coin's bell rings out, and a sound in the hall ends as the room falls silent, not while they are still heard. The
// hall's last 0.3 s fade to nothing, which alone leaves its last 50 ms far down: its tail must already have fallen
// where that fade begins, or a tail cut while it is still heard passes.
TEST(SoundEndings, BellsAndTheHallDieAwayBeforeTheyEnd) {
  for (const char* coin : {"coin_earn", "coin_earn.2"}) {
    EXPECT_GE(UnderLoudest(SamplesOf(u":/sounds/%1.wav"_s.arg(QLatin1StringView(coin)))), 30) << coin;
  }
  constexpr double FadeSeconds = 0.3;
  for (const char* hall : {"hand_win", "hand_lose", "round_win", "round_lose", "end_game_win", "end_game_lose",
                           "choose_hakem", "choose_hokm", "match_maked", "trophy_earn", "intro_sound", "player_turn"}) {
    const std::vector<qint16> samples = SamplesOf(u":/sounds/%1.wav"_s.arg(QLatin1StringView(hall)));
    EXPECT_GE(UnderLoudest(samples), 50) << hall;
    EXPECT_GE(UnderLoudest(samples, FadeSeconds), 36) << hall << " where its fade begins";
  }
  // The race's chimes and the knock that closes a collected set ring out as the coin's bell does: their last 10 ms
  // have fallen far under their loudest, where a cut would stop them while they are still heard.
  for (const char* ringing : {"coin_earn", "coin_earn.2", "race_sound", "collect_card"}) {
    const std::vector<qint16> samples = SamplesOf(u":/sounds/%1.wav"_s.arg(QLatin1StringView(ringing)));
    EXPECT_GE(UnderLoudest(samples, 0, 0.01), 40) << ringing << " in its last 10 ms";
  }
}

/// A filter of two poles and two zeros, run over samples one by one.
struct Biquad {
  double B0, B1, B2, A1, A2;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  double operator()(double x) {
    const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = std::exchange(X1, x);
    Y2 = std::exchange(Y1, y);
    return y;
  }
};

constexpr double SampleRate = 22050;
constexpr double Pi = 3.14159265358979323846;

/// Cuts what lies under `hertz`, two poles.
Biquad LowCut(double hertz, double q) {
  const double w = 2 * Pi * hertz / SampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

/// The loudness of the loudest 400 ms (or of the whole, when shorter) as the ear weighs it: a gentle lift of the top
/// over 1.7 kHz and a cut of the very lowest, in dB of full scale.
double Loudness(const std::vector<double>& samples) {
  const double lift = std::pow(10, 3.999843853973347 / 40);
  const double w = 2 * Pi * 1681.974450955533 / SampleRate;
  const double c = std::cos(w);
  const double root = 2 * std::sqrt(lift) * std::sin(w) / (2 * 0.7071752369554196);
  const double a0 = (lift + 1) - (lift - 1) * c + root;
  Biquad shelf{lift * ((lift + 1) + (lift - 1) * c + root) / a0, -2 * lift * ((lift - 1) + (lift + 1) * c) / a0,
               lift * ((lift + 1) + (lift - 1) * c - root) / a0, 2 * ((lift - 1) - (lift + 1) * c) / a0,
               ((lift + 1) - (lift - 1) * c - root) / a0};
  Biquad lowest = LowCut(38.13547087602444, 0.5003270373238773);

  const std::size_t window = std::min<std::size_t>(samples.size(), 0.4 * SampleRate);
  std::vector<double> energy{0};
  for (const double sample : samples) {
    const double weighed = lowest(shelf(sample));
    energy.push_back(energy.back() + weighed * weighed);
  }
  double loudest = 0;
  for (std::size_t end = window; end < energy.size(); ++end)
    loudest = std::max(loudest, energy[end] - energy[end - window]);
  return 10 * std::log10(loudest / window) - 0.691;
}

/// The samples as a phone's small loudspeaker gives them: nothing under 300 Hz, four poles.
std::vector<double> OnAPhone(std::vector<double> samples) {
  Biquad first = LowCut(300, 0.7071);
  Biquad second = LowCut(300, 0.7071);
  for (double& sample : samples) sample = second(first(sample));
  return samples;
}

/// A clip started `count` times, `gapMs` apart, its takes in turn as the speaker's voices give them, heard together.
std::vector<double> Together(const QString& clip, int count = 1, int gapMs = 0) {
  const QStringList takes = TakesOf(clip);
  std::vector<double> sum;
  for (int start = 0; start < count; ++start) {
    const auto samples = SamplesOf(takes[start % takes.size()]);
    const std::size_t at = start * gapMs * 22050 / 1000;
    sum.resize(std::max(sum.size(), at + samples.size()), 0);
    for (std::size_t index = 0; index < samples.size(); ++index) sum[at + index] += samples[index] / 32768.0;
  }
  return sum;
}

// Quick repeats sum up: a shower of ten coins and a deal of 52 cards, each at its pace, stay in their rank among the
// sounds that they come with, under the fanfares and, for the deal, among the card plays.
TEST(SoundLevels, AShowerAndADealSitUnderTheFanfares) {
  const double shower = Loudness(Together(u":/sounds/coin_earn.wav"_s, 10, 50));
  const double deal = Loudness(Together(u":/sounds/deal_card.wav"_s, 52, 50));
  double cardPlays = -100;
  for (const QString& clip : {u":/sounds/play_card_1.wav"_s, u":/sounds/play_card_2.wav"_s}) {
    for (const QString& take : TakesOf(clip)) cardPlays = std::max(cardPlays, Loudness(Together(take)));
  }
  EXPECT_LT(shower, Loudness(Together(u":/sounds/end_game_win.wav"_s)) - 1);
  EXPECT_LT(shower, Loudness(Together(u":/sounds/round_win.wav"_s)) + 1) << "level with the jingles";
  EXPECT_LT(deal, Loudness(Together(u":/sounds/round_win.wav"_s)) - 2);
  EXPECT_LT(deal, cardPlays + 1);
}

// A phone's loudspeaker gives nothing of the lowest notes: a loss and the race keep their weight there as the wins do.
TEST(SoundLevels, ALossIsHeardOnAPhoneAsFirmlyAsAWin) {
  for (const char* name :
       {"hand_win", "round_win", "end_game_win", "hand_lose", "round_lose", "end_game_lose", "race_sound"}) {
    const auto samples = Together(u":/sounds/%1.wav"_s.arg(QLatin1StringView(name)));
    EXPECT_GT(Loudness(OnAPhone(samples)), Loudness(samples) - 1.5) << name;
  }
}

// A lost round or match is announced as firmly as a won one, not under the table's smaller chimes.
TEST(SoundLevels, ALossIsAsLoudAsItsWin) {
  for (const auto& [loss, win] : {std::pair{"round_lose", "round_win"}, {"end_game_lose", "end_game_win"}}) {
    EXPECT_NEAR(Loudness(Together(u":/sounds/%1.wav"_s.arg(QLatin1StringView(loss)))),
                Loudness(Together(u":/sounds/%1.wav"_s.arg(QLatin1StringView(win)))), 1)
        << loss;
  }
}

/// The energy of each `stepMs` of the samples, one after another.
std::vector<double> Energies(const std::vector<double>& samples, int stepMs) {
  const std::size_t step = stepMs * 22050 / 1000;
  std::vector<double> energies(samples.size() / step, 0);
  for (std::size_t at = 0; at < energies.size() * step; ++at) energies[at / step] += samples[at] * samples[at];
  return energies;
}

// A deal lays a card every 50 ms, its takes in turn: each take is loudest as its card leaves the pile, so that every
// card is heard at its own moment and the deal keeps an even pace, not one that limps in fours.
TEST(QuickRepeats, EveryCardOfADealIsHeardAsItLeavesThePile) {
  const QStringList takes = TakesOf(u":/sounds/deal_card.wav"_s);
  for (const QString& take : takes) {
    const auto level = Energies(Together(take), 1);
    EXPECT_LE(std::ranges::max_element(level) - level.begin(), 15) << take.toStdString() << " swells late";
  }

  // A second deal of 32 cards, its middle 200 ms rounds laid over each other in 5 ms steps: each card's 50 ms.
  constexpr int Steps = 200 / 5;
  const auto level = Energies(Together(takes.front(), 32, 50), 5);
  std::vector<double> round(Steps, 0);
  for (int at = Steps; at < 7 * Steps; ++at) round[at % Steps] += level[at];
  std::vector<double> cards;
  for (int card = 0; card < 4; ++card) {
    const auto begin = round.begin() + card * Steps / 4;
    const auto loudest = std::max_element(begin, begin + Steps / 4);
    EXPECT_LT((loudest - begin) * 5, 20) << "card " << card << " of each round is heard late";
    cards.push_back(10 * std::log10(*loudest));
  }
  EXPECT_LT(std::ranges::max(cards) - std::ranges::min(cards), 4) << "the cards of a round are heard alike";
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
