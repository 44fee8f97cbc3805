#pragma once

#include "core/audio/audio.h"
#include "platform/random/random.h"

namespace zelmora::hokm {

/// One of the two sounds of a card being laid down.
inline void PlayCardSound() {
  using enum core::AudioLibrarySounds;
  core::Audio::Play(platform::Random::Shared().Value() > 0.5 ? PlayCard1 : PlayCard2);
}

}  // namespace zelmora::hokm
