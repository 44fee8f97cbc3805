#include "platform/audio/speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/vocabulary.h"

namespace zelmora::platform {

Speaker::Speaker() {
  _worker->moveToThread(&_thread);
  QObject::connect(&_thread, &QThread::finished, _worker, &QObject::deleteLater);
  _thread.start();
}

Speaker::~Speaker() {
  _thread.quit();
  _thread.wait();
}

namespace {

constexpr std::size_t VoicesOfAClip = 4;

}  // namespace

template <typename Action>
void Speaker::WithVoices(const QString& clip, Action action) {
  QMetaObject::invokeMethod(_worker, [this, clip, action] {
    if (!_hasDevice) _hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*_hasDevice) return;
    auto [found, isNew] =
        _clips.try_emplace(clip, Voices{.Takes = TakesOf(clip), .Rotation = VoiceRotation(VoicesOfAClip)});
    if (isNew) AddVoice(found->second);
    action(found->second);
  });
}

void Speaker::AddVoice(Voices& voices) {
  const auto take = static_cast<qsizetype>(voices.Effects.size()) % voices.Takes.size();
  voices.Effects.push_back(new QSoundEffect(_worker));
  voices.Effects.back()->setSource(QUrl(u"qrc"_s + voices.Takes[take]));
}

// A loop keeps to its first voice, so that music is held in memory once.
void Speaker::Play(const QString& clip, double volume, bool loop) {
  WithVoices(clip, [this, volume, loop](Voices& voices) {
    if (!loop) {
      while (voices.Effects.size() < VoicesOfAClip) AddVoice(voices);
    }
    const auto isSounding = [&voices](std::size_t voice) { return voices.Effects[voice]->isPlaying(); };
    QSoundEffect& effect = *voices.Effects[loop ? 0 : voices.Rotation.Next(isSounding)];
    effect.stop();
    effect.setLoopCount(loop ? static_cast<int>(QSoundEffect::Infinite) : 1);
    effect.setVolume(static_cast<float>(volume));
    effect.play();
  });
}

void Speaker::SetVolume(const QString& clip, double volume) {
  WithVoices(clip, [volume](Voices& voices) {
    for (QSoundEffect* effect : voices.Effects) effect->setVolume(static_cast<float>(volume));
  });
}

void Speaker::Stop(const QString& clip) {
  WithVoices(clip, [](Voices& voices) {
    for (QSoundEffect* effect : voices.Effects) effect->stop();
  });
}

}  // namespace zelmora::platform
