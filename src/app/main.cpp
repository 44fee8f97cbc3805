#include <cstdio>

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

#include "app/client/client.h"
#include "app/client/command_line.h"
#include "platform/assets/assets.h"
#include "platform/async/frame_loop.h"
#include "platform/audio/speaker.h"
#include "platform/device/desktop/single_instance.h"

namespace zelmora::app {
namespace {

constexpr int UsageStatus = 2;
constexpr Duration MostTheFirstPictureHoldsUp = 1s;

int Fail(const char* message, int status) {
  std::fprintf(stderr, "kesharo: %s\n", message);
  return status;
}

/// The shape of a phone, as large as sits well on this screen.
QSize PhoneWindowSize() {
  constexpr qreal ShareOfScreen = 0.9;
  const QSizeF room = QGuiApplication::primaryScreen()->availableSize().toSizeF() * ShareOfScreen;
  return Stage::ReferenceSize.scaled(room, Qt::KeepAspectRatio).toSize();
}

int Play(const DataFolder& folder, core::Settings settings, const QString& link) {
  SingleInstance instance(folder);
  if (!instance.IsFirst()) {
    if (!instance.HandOver(link)) throw std::runtime_error("another game is using this data folder.");
    std::puts("Kesharo is already running on this data folder. For a second player, give another --data-dir.");
    return EXIT_SUCCESS;
  }
  if (!MountAssets()) throw std::runtime_error("kesharo.rcc, which belongs beside the program, is missing or damaged.");

  SystemClock clock;
  FrameLoop frames(clock, qRound(QGuiApplication::primaryScreen()->refreshRate()));
  // The window shows itself before the first screen is built, however soon the first frame of the game would come.
  // A window that is never exposed, as on a hidden desktop, holds the game up for a second at most.
  frames.Hold();
  const Timer unheldAnyway = clock.After(MostTheFirstPictureHoldsUp, [&frames] { frames.Release(); });
  Client client(folder, {std::move(settings), link, PhoneWindowSize(), std::make_unique<Speaker>()});

  QQuickWindow& window = client.GetStage().Window();
  const Subscription laterStarts = instance.HandedOver.Listen([&](const QString& handedLink) {
    if (!handedLink.isEmpty()) client.GetDevice().Links().Deliver(handedLink);
    window.requestActivate();
  });
  window.setTitle(core::Settings::Current().gameName);
  window.setMinimumSize((Stage::ReferenceSize / 4).toSize());
  // Reading the icon's drawing and painting it at each size the desktop asks for would hold up the first frame.
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [&window, &frames] {
        frames.Release();
        window.setIcon(QIcon(u":/art/common/app_icon.svg"_s));
      },
      Qt::SingleShotConnection);
  window.show();
  return QGuiApplication::exec();
}

// Whatever can be answered or refused without a display comes before the application object, which needs one.
int Run(int argc, char** argv) {
  QStringList arguments;
  for (const char* argument : std::span(argv, argc)) arguments.append(QString::fromLocal8Bit(argument));
  const CommandLine command = CommandLine::Parse(arguments);
  if (command.WantsHelp || command.WantsVersion) {
    std::fputs(command.WantsHelp ? qPrintable(CommandLine::Help()) : "Kesharo " KESHARO_VERSION "\n", stdout);
    return EXIT_SUCCESS;
  }

  QCoreApplication::setApplicationName(u"kesharo"_s);
  QCoreApplication::setApplicationVersion(QStringLiteral(KESHARO_VERSION));
  auto settings = command.ConfigFile.isEmpty() ? core::Settings() : core::Settings::Load(command.ConfigFile);
  const DataFolder folder(command.DataDirectory.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                              : command.DataDirectory);
  if (!folder.IsWritable()) throw UsageError(u"cannot write to the data folder "_s + folder.Path());
  if (!HasDisplay()) throw std::runtime_error("there is no display to open the game on.");

  int programNameOnly = 1;
  // Items paint their texts, and take the pictures painted ahead for them, while the scene is synchronised; fonts
  // belong to one thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication application(programNameOnly, argv);
  return Play(folder, std::move(settings), command.Link);
}

}  // namespace
}  // namespace zelmora::app

int main(int argc, char** argv) {
  using namespace zelmora;
  try {
    return app::Run(argc, argv);
  } catch (const app::UsageError& error) {
    return app::Fail(error.what(), app::UsageStatus);
  } catch (const core::SettingsError& error) {
    return app::Fail(error.what(), app::UsageStatus);
  } catch (const std::exception& error) {
    return app::Fail(error.what(), EXIT_FAILURE);
  }
}
