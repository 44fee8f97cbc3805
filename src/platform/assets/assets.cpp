#include "platform/assets/assets.h"

#include <QCoreApplication>
#include <QResource>

namespace zelmora::platform {

bool MountAssets() {
  static const bool mounted = QResource::registerResource(QCoreApplication::applicationDirPath() + u"/kesharo.rcc"_s);
  return mounted;
}

}  // namespace zelmora::platform
