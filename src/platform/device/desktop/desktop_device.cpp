/*
 * Assembles the desktop's device from facts about the machine and from services that share one
 * log. The constructor settles the device information first, then opens the log inside the data
 * folder, and then builds the services that write to it. Two random identifiers are kept as files
 * in that folder and reused by later runs.
 */
#include "platform/device/desktop/desktop_device.h"

#include <algorithm>
#include <array>
#include <unistd.h>

#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>

#include "platform/log.h"
#include "platform/random/random.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

/// A braced identifier and a line break, with room to spare.
constexpr qsizetype LargestIdentifierBytes = 256;

/// The random identifier kept in the named file, drawn and stored the first time.
QString StoredIdentifier(const DataFolder& folder, const QString& name) {
  try {
    const auto content = folder.Read(name, LargestIdentifierBytes).value_or(QByteArray());
    const QUuid stored = QUuid::fromString(QString::fromLatin1(content.trimmed()));
    // Empty or unreadable text parses to the null identifier, so an absent file and a garbled one
    // both fall through to a fresh draw.
    if (!stored.isNull()) return stored.toString(QUuid::WithoutBraces);
  } catch (const DamagedFileError& damage) {
    qCWarning(EngineLog, "A new identifier replaces the damaged one: %s", damage.what());
  }
  const QString drawn = SecureRandom::Guid();
  if (!folder.Write(name, drawn.toLatin1(), FileAccess::OwnerOnly)) {
    qCWarning(EngineLog, "Could not store %s; it lasts for this run only.", qUtf8Printable(name));
  }
  return drawn;
}

int MemoryMegabytes() {
  constexpr qint64 BytesPerMegabyte = qint64{1024} * 1024;
  // Multiplied in 64 bits: 2097152 pages of 4096 bytes are 8589934592 bytes, too many for a 32-bit
  // int, and give 8192.
  return static_cast<int>(qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
}

int ProcessorMegahertz() {
  constexpr qint64 FirstProcessorBytes = 1024;
  QFile processors(u"/proc/cpuinfo"_s);
  if (!processors.open(QIODevice::ReadOnly)) return 0;
  const QString description = QString::fromLatin1(processors.read(FirstProcessorBytes));
  // Keeps the whole part of the first match, so "MHz : 2400.123" gives 2400. Without a match the
  // capture is empty and the result is 0.
  return QRegularExpression(uR"(MHz\s*:\s*(\d+))"_s).match(description).captured(1).toInt();
}

}  // namespace

bool HasDisplay() {
  // A variable set to an empty text counts as unset.
  return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty);
}

DesktopDevice::DesktopDevice(const DataFolder& folder)
    : _info{.UniqueIdentifier = StoredIdentifier(folder, u"device-id"_s),
            .Model = u"Desktop "_s + QSysInfo::currentCpuArchitecture(),
            .OperatingSystem = QSysInfo::prettyProductName(),
            .MemoryMegabytes = MemoryMegabytes(),
            .ProcessorMegahertz = ProcessorMegahertz()},
      _log(folder.PathOf(u"device.log"_s)),
      _cloud(_log, StoredIdentifier(folder, u"push-token"_s)),
      _billing(_log, folder) {}

}  // namespace zelmora::platform
