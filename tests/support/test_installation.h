#pragma once

#include "core/account/user_uuid.h"
#include "core/audio/audio.h"
#include "core/config/settings.h"
#include "core/prefs/pref.h"
#include "support/test_device.h"

namespace zelmora::test {

/// A fresh install with the built-in settings: all that the game's code reaches without injection. Hold one in the
/// fixture, after the clock.
struct TestInstallation : TestDevice {
  core::ActiveSettings Settings;
  core::PrefCache Cache;
  core::UserUUID Account;
  platform::AudioManager Audio{core::Audio::Library()};
};

}  // namespace zelmora::test
