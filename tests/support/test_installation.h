#pragma once

#include <string>

#include <QCoreApplication>

#include "core/account/user_uuid.h"
#include "core/audio/audio.h"
#include "core/config/server_config.h"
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

/// Points the backend and the account service at a stand-in, as a build of version 1.2.3.
inline void AimAt(const std::string& standInUrl) {
  auto& config = core::ServerConfig::Instance();
  config.originalBaseUrl = QString::fromStdString(standInUrl);
  config.originalGameCenterUrl = config.originalBaseUrl + u'/';
  QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
}

}  // namespace zelmora::test
