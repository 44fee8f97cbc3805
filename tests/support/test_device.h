#pragma once

#include <QTemporaryDir>

#include "platform/device/desktop/desktop_device.h"
#include "platform/storage/preference_store.h"

namespace zelmora::test {

/// A device with an empty data folder, current for as long as it lives. Hold one in a fixture whose code stores files
/// or preferences, or calls a device service.
struct TestDevice {
  QTemporaryDir Directory;
  platform::DataFolder Folder{Directory.path()};
  platform::PreferenceStore Preferences{Folder};
  platform::DesktopDevice Desktop{Folder};
};

}  // namespace zelmora::test
