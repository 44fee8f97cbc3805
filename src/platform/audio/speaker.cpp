#include "platform/audio/speaker.h"

#include <utility>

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

template <typename Action>
void Speaker::WithVoices(const QString& clip, Action action) {
  QMetaObject::invokeMethod(_worker, [this, clip, action] {
    if (!_hasDevice) _hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*_hasDevice) return;
    auto found = _clips.find(clip);
    if (found == _clips.end()) {
      QStringList takes = TakesOf(clip);
      VoiceRotation rotation = VoiceRotation::ForTakes(static_cast<std::size_t>(takes.size()));
      found = _clips.emplace(clip, Voices{.Takes = std::move(takes), .Rotation = std::move(rotation)}).first;
      AddVoice(found->second);
    }
    action(found->second);
  });
}

void Speaker::AddVoice(Voices& voices) {
  const auto take = static_cast<qsizetype>(voices.Effects.size()) % voices.Takes.size();
  voices.Effects.push_back(new QSoundEffect(_worker));
  voices.Effects.back()->setSource(QUrl(u"qrc"_s + voices.Takes[take]));
}

// A loop keeps to its first voice, so that music is held in memory once. Any other clip loads all the voices that its
// repeats may ask for at its first start, once that start is under way: a quick repeat then finds its voice loaded
// instead of waiting for a file to load while the repeats land.
void Speaker::Play(const QString& clip, double volume, bool loop) {
  WithVoices(clip, [this, volume, loop](Voices& voices) {
    const auto isSounding = [&voices](std::size_t voice) {
      return voice < voices.Effects.size() && voices.Effects[voice]->isPlaying();
    };
    const std::size_t voice = loop ? 0 : voices.Rotation.Next(isSounding);
    while (voices.Effects.size() <= voice) AddVoice(voices);
    QSoundEffect& effect = *voices.Effects[voice];
    effect.stop();
    effect.setLoopCount(loop ? static_cast<int>(QSoundEffect::Infinite) : 1);
    effect.setVolume(static_cast<float>(volume));
    effect.play();
    if (!loop) {
      while (voices.Effects.size() < voices.Rotation.Most()) AddVoice(voices);
    }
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
