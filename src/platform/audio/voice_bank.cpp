#include "platform/audio/voice_bank.h"

#include <utility>

namespace zelmora::platform {

void VoiceBank::AddVoice(Voices& voices) {
  const auto take = static_cast<qsizetype>(voices.Effects.size()) % voices.Takes.size();
  voices.Effects.push_back(_makeVoice(voices.Takes[take]));
}

// A loop keeps to its first voice, so that music is held in memory once. Any other clip loads all the voices that its
// repeats may ask for at its first start, once that start is under way: a quick repeat then finds its voice loaded
// instead of waiting for a file to load while the repeats land.
void VoiceBank::Play(const QString& clip, double volume, bool loop) {
  auto found = _clips.find(clip);
  if (found == _clips.end()) {
    QStringList takes = TakesOf(clip);
    VoiceRotation rotation = VoiceRotation::ForTakes(static_cast<std::size_t>(takes.size()));
    found = _clips.emplace(clip, Voices{.Takes = std::move(takes), .Rotation = std::move(rotation)}).first;
  }
  Voices& voices = found->second;
  const auto isSounding = [&voices](std::size_t voice) {
    return voice < voices.Effects.size() && voices.Effects[voice]->IsPlaying();
  };
  const std::size_t voice = loop ? 0 : voices.Rotation.Next(isSounding);
  while (voices.Effects.size() <= voice) AddVoice(voices);
  voices.Effects[voice]->Play(volume, loop);
  if (!loop) {
    while (voices.Effects.size() < voices.Rotation.Most()) AddVoice(voices);
  }
}

void VoiceBank::SetVolume(const QString& clip, double volume) {
  if (const auto found = _clips.find(clip); found != _clips.end()) {
    for (const auto& effect : found->second.Effects) effect->SetVolume(volume);
  }
}

void VoiceBank::Stop(const QString& clip) {
  if (const auto found = _clips.find(clip); found != _clips.end()) {
    for (const auto& effect : found->second.Effects) effect->Stop();
  }
}

}  // namespace zelmora::platform
