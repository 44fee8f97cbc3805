// kesharo-fuzz TARGET CORPUS [libFuzzer's options and further folders]

#include <algorithm>
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "backend/login/user_info_handler.h"
#include "localization/game_localization.h"
#include "platform/async/frame_loop.h"
#include "support/test_installation.h"
#include "targets.h"

// The library's entry point for programs that have a main of their own, declared by hand here.
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*read)(const std::uint8_t* data, std::size_t size));

namespace zelmora::fuzz {
namespace {

// The driver's callback receives nothing but bytes, so the choice is kept here. It must be set
// before seeds are planted or inputs read.
const Target* chosenTarget = nullptr;

int ReadInput(const std::uint8_t* data, std::size_t size) {
  chosenTarget->Read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  return 0;
}

// Refusing an input is logged, and fine. A failure that reached nobody is a finding.
void AbortOnUnhandledFailure(QtMsgType, const QMessageLogContext&, const QString& message) {
  // Other messages are dropped. Aborting lets libFuzzer report the input that led here.
  if (!message.startsWith(u"Unhandled failure")) return;
  std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  std::abort();
}

void PlantSeeds(const DataFolder& corpus) {
  // Numbering starts at seed_1 in each run, so a later run writes to the same names again.
  for (int number = 0; const QByteArray& seed : chosenTarget->Seeds()) {
    if (!corpus.Write(u"seed_%1"_s.arg(++number), seed)) throw std::runtime_error("The corpus cannot be written.");
  }
}

int Run(int argc, char** argv) {
  const auto targets = Targets();
  // Without both a target and a corpus the search is for an empty name, which no target has, so
  // the names are listed. The exit code is then 0 for a bare call and 1 otherwise.
  const auto found = std::ranges::find(targets, argc > 2 ? argv[1] : "", &Target::Name);
  if (found == targets.end()) {
    for (const Target& target : targets) std::puts(target.Name.data());
    return argc > 1;
  }
  chosenTarget = &*found;

  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_NO_GLIB", "1");
  qInstallMessageHandler(AbortOnUnhandledFailure);
  // Qt keeps a reference to this count, so it has to outlive the application; at one, it hides
  // libFuzzer's options from Qt.
  int programNameOnly = 1;
  const QGuiApplication application(programNameOnly, argv);
  QCoreApplication::setApplicationVersion(u"1.0.0"_s);
  ManualClock clock;
  const FrameLoop frames(clock);
  const test::TestInstallation installation;
  const localization::GameLocalization localization;
  const backend::UserInfoHandler storedUser;
  // Some seeds come from a sign-in that runs the event loop, so the application must exist by now.
  PlantSeeds(DataFolder(QString::fromLocal8Bit(argv[2])));

  // Removes the target's name: "program link corpus -runs=10" reaches the driver as "program
  // corpus -runs=10".
  argv[1] = argv[0];
  --argc;
  ++argv;
  return LLVMFuzzerRunDriver(&argc, &argv, ReadInput);
}

}  // namespace
}  // namespace zelmora::fuzz

int main(int argc, char** argv) {
  return zelmora::fuzz::Run(argc, argv);
}
