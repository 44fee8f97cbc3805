#include "app/client/client.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "app/client/project_installer.h"
#include "core/audio/audio.h"
#include "core/log/game_log.h"
#include "core/scenes/scene_manager.h"
#include "platform/async/frame_loop.h"
#include "platform/device/desktop/device_sheet.h"

namespace zelmora::app {
namespace {

/// Only a development build can be told to begin with the choice of a server.
core::Scenes FirstScene() {
  constexpr bool IsDevelopmentBuild = KESHARO_DEVELOPMENT;
  const bool choosesServer = IsDevelopmentBuild && core::Settings::Current().buildType != core::BuildType::Production;
  return choosesServer ? core::Scenes::EnvironmentSelection : core::Scenes::Intro;
}

/// Pictures are large and come and go with each screen. Each gets pages of its own, which go back to the system as
/// soon as it is freed; in the heap they would leave holes that the process keeps. Threads that share a heap take
/// turns at its lock, and on a busy machine the one that holds it is often put aside for another process while the
/// others wait, the main thread among them, so the process may have up to eight heaps. glibc hands them out in the
/// order in which threads first allocate, and once all are taken the threads that come later share them: the threads
/// that Qt started with the application object took theirs before this bound was set, and Qt's pools start more
/// threads than there are heaps, so a painter may well share a heap with one of Qt's threads. The free pages of every
/// heap go back to the system whenever painting has been quiet for a moment, so the heaps hold little beyond what is
/// in use.
void TuneHeaps() {
#ifdef __GLIBC__
  constexpr int OwnPagesFromBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, OwnPagesFromBytes);
  constexpr int MostHeaps = 8;
  mallopt(M_ARENA_MAX, MostHeaps);
#endif
}

/// The window's size in the screen's own pixels, which the pictures are painted at.
QSize WindowPixels(QSize window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (window.toSizeF() * (screen ? screen->devicePixelRatio() : 1.0)).toSize();
}

}  // namespace

Client::Client(const DataFolder& folder, ClientOptions options)
    : _settings(std::move(options.Settings)),
      _preferences(folder),
      _device(folder),
      _audio(core::Audio::Library(), std::move(options.AudioOutput)),
      _painted(folder.PathOf(u"painted"_s), PaintedStore::ProgramBuild(localization::GameLocalization::FontFamilies()),
               PaintedStore::MostBytesFor(WindowPixels(options.WindowSize))),
      _stage(options.WindowSize) {
  TuneHeaps();
  // The intro's first sound comes before the start-up applies the player's choice.
  core::Audio::ApplyStoredMute();
  _device.Links().Deliver(options.Link);
  _device.Sharing().Copied.Subscribe(&_stage, [] { ShowDeviceNote(u"ClipboardNote"_s); });
  FrameLoop::Current().Post([stage = Ref(&_stage)] {
    if (!stage) return;
    try {
      ProjectInstaller::InstallBindings(stage->AppScope());
      stage->AppScope().Get<core::SceneManager>().LoadSceneAsync(FirstScene(), true, false);
    } catch (const std::exception& error) {
      // A run without its services would stand on a blank window.
      qCCritical(core::GameLog, "The game cannot start: %s", error.what());
      QCoreApplication::exit(EXIT_FAILURE);
    }
  });
}

}  // namespace zelmora::app
