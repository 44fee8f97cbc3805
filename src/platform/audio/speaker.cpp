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

template <typename Action>
void Speaker::WithEffect(const QString& clip, Action action) {
  QMetaObject::invokeMethod(_worker, [this, clip, action] {
    if (!_hasDevice) _hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*_hasDevice) return;
    QSoundEffect*& effect = _effects[clip];
    if (!effect) {
      effect = new QSoundEffect(_worker);
      effect->setSource(QUrl(u"qrc"_s + clip));
    }
    action(*effect);
  });
}

void Speaker::Play(const QString& clip, double volume, bool loop) {
  WithEffect(clip, [volume, loop](QSoundEffect& effect) {
    effect.stop();
    effect.setLoopCount(loop ? static_cast<int>(QSoundEffect::Infinite) : 1);
    effect.setVolume(static_cast<float>(volume));
    effect.play();
  });
}

void Speaker::SetVolume(const QString& clip, double volume) {
  WithEffect(clip, [volume](QSoundEffect& effect) { effect.setVolume(static_cast<float>(volume)); });
}

void Speaker::Stop(const QString& clip) {
  WithEffect(clip, [](QSoundEffect& effect) { effect.stop(); });
}

}  // namespace zelmora::platform
