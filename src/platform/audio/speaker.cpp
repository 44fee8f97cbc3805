/*
 * Plays clips through Qt sound effects on a worker thread. Each public call copies its arguments
 * into an action queued to that thread, where the voice bank creates and drives the effects, so
 * callers do not wait for audio work.
 */
#include "platform/audio/speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

/// A voice on the loudspeaker. Its effect belongs to the speaker's thread and ends with it.
class EffectVoice final : public IVoice {
 public:
  EffectVoice(const QString& take, QObject* worker) : _effect(new QSoundEffect(worker)) {
    _effect->setSource(QUrl(u"qrc"_s + take));
  }

  bool IsPlaying() const override { return _effect->isPlaying(); }
  void Play(double volume, bool loop) override {
    _effect->stop();
    _effect->setLoopCount(loop ? static_cast<int>(QSoundEffect::Infinite) : 1);
    _effect->setVolume(static_cast<float>(volume));
    _effect->play();
  }
  void SetVolume(double volume) override { _effect->setVolume(static_cast<float>(volume)); }
  void Stop() override { _effect->stop(); }

 private:
  // Not owned here: the worker is the effect's parent and deletes it, so this class must not
  // delete it too.
  QSoundEffect* _effect;
};

}  // namespace

Speaker::Speaker() : _voices([this](const QString& take) { return std::make_unique<EffectVoice>(take, _worker); }) {
  _worker->moveToThread(&_thread);
  QObject::connect(&_thread, &QThread::finished, _worker, &QObject::deleteLater);
  _thread.start();
}

Speaker::~Speaker() {
  // The thread must have ended before the members go, since queued actions use the voices and the
  // device flag.
  _thread.quit();
  _thread.wait();
}

template <typename Action>
void Speaker::OnDevice(Action action) {
  QMetaObject::invokeMethod(_worker, [this, action] {
    // The device is looked up by the first action, and the answer is kept from then on. Without a
    // device, actions are dropped.
    if (!_hasDevice) _hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (*_hasDevice) action();
  });
}

void Speaker::Play(const QString& clip, double volume, bool loop) {
  OnDevice([this, clip, volume, loop] { _voices.Play(clip, volume, loop); });
}

void Speaker::SetVolume(const QString& clip, double volume) {
  OnDevice([this, clip, volume] { _voices.SetVolume(clip, volume); });
}

void Speaker::Stop(const QString& clip) {
  OnDevice([this, clip] { _voices.Stop(clip); });
}

}  // namespace zelmora::platform
