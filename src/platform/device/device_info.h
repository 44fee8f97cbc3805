#pragma once

#include <QString>

namespace zelmora::platform {

/// What the device says about itself.
struct DeviceInfo {
  /// Signs the device in to its account all by itself, so it is never logged or shown.
  QString UniqueIdentifier;
  QString Model;
  QString OperatingSystem;
  int MemoryMegabytes = 0;
  int ProcessorMegahertz = 0;
};

}  // namespace zelmora::platform
