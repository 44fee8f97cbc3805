#pragma once

#include <memory>

#include "backend/login/user_info_handler.h"
#include "core/account/user_uuid.h"
#include "core/config/settings.h"
#include "core/prefs/pref.h"
#include "localization/game_localization.h"
#include "platform/art/painted_store.h"
#include "platform/audio/audio_manager.h"
#include "platform/device/desktop/desktop_device.h"
#include "platform/scene/stage.h"
#include "platform/storage/preference_store.h"

namespace zelmora::app {

struct ClientOptions {
  core::Settings Settings;
  /// The link that the game was opened with, if any.
  QString Link;
  QSize WindowSize;
  /// None plays silently.
  std::unique_ptr<IAudioOutput> AudioOutput;
};

/// One run of the game, from its first scene to its end. Everything that the run knows lives and ends with this object.
/// It needs a frame loop, and the caller shows its window. The run's services do not exist before the first frame,
/// which makes them and asks for the first scene; a caller that holds the loop until the window has drawn itself
/// shows the plain window first. A failure to make them ends the application with `EXIT_FAILURE`.
class Client {
 public:
  Client(const DataFolder& folder, ClientOptions options);

  DesktopDevice& GetDevice() { return _device; }
  Stage& GetStage() { return _stage; }

 private:
  core::ActiveSettings _settings;
  PreferenceStore _preferences;
  core::PrefCache _prefCache;
  DesktopDevice _device;
  core::UserUUID _accountIdentifier;
  AudioManager _audio;
  backend::UserInfoHandler _storedSession;
  localization::GameLocalization _localization;
  /// Outlives the stage, whose items paint into it.
  PaintedStore _painted;
  Stage _stage;
};

}  // namespace zelmora::app
