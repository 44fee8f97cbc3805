#include "app/client/client.h"

#include "app/client/project_installer.h"
#include "core/audio/audio.h"
#include "core/scenes/scene_manager.h"
#include "platform/device/desktop/device_sheet.h"

namespace zelmora::app {
namespace {

/// Only a development build can be told to begin with the choice of a server.
core::Scenes FirstScene() {
  constexpr bool IsDevelopmentBuild = KESHARO_DEVELOPMENT;
  const bool choosesServer = IsDevelopmentBuild && core::Settings::Current().buildType != core::BuildType::Production;
  return choosesServer ? core::Scenes::EnvironmentSelection : core::Scenes::Intro;
}

}  // namespace

Client::Client(const DataFolder& folder, ClientOptions options)
    : _settings(std::move(options.Settings)),
      _preferences(folder),
      _device(folder),
      _audio(core::Audio::Library(), std::move(options.AudioOutput)),
      _stage(options.WindowSize) {
  _device.Links().Deliver(options.Link);
  _device.Sharing().Copied.Subscribe(&_stage, [] { ShowDeviceNote(u"ClipboardNote"_s); });
  ProjectInstaller::InstallBindings(_stage.AppScope());
  _stage.AppScope().Get<core::SceneManager>().LoadSceneAsync(FirstScene(), true, false);
}

}  // namespace zelmora::app
