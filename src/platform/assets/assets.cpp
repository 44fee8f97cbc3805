#include "platform/assets/assets.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace zelmora::platform {
namespace {

/// The bundle, mapped read-only by the game itself rather than by Qt, so that its pages can be let go: nothing ever
/// writes them, so the kernel reads each back from the file when it is next touched.
struct Bundle {
  QFile File{QCoreApplication::applicationDirPath() + u"/kesharo.rcc"_s};
  uchar* Data = nullptr;
  bool Mounted = false;

  Bundle() {
    if (!File.open(QIODevice::ReadOnly) || File.size() <= 0) return;
    Data = File.map(0, File.size());
    Mounted = Data && QResource::registerResource(Data);
  }
};

Bundle& TheBundle() {
  static Bundle bundle;
  return bundle;
}

}  // namespace

bool MountAssets() {
  return TheBundle().Mounted;
}

void ReleaseAssetPages() {
#ifdef Q_OS_UNIX
  const Bundle& bundle = TheBundle();
  if (!bundle.Mounted) return;
  // A mapping from the file begins on a page.
  madvise(bundle.Data, static_cast<std::size_t>(bundle.File.size()), MADV_DONTNEED);
#endif
}

}  // namespace zelmora::platform
