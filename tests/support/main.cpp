#include <QGuiApplication>

#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "support/warnings.h"

// Qt and the font libraries keep caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libexpat\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
extern "C" const char* __asan_default_options() {
  return "malloc_context_size=12:quarantine_size_mb=64";
}
extern "C" const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QT_NO_GLIB", "1");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  qputenv("LC_ALL", "C.UTF-8");
  // Qt would hold a finger's moves back until it next draws, which happens in real time.
  qputenv("QML_NO_TOUCH_COMPRESSION", "1");
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const QGuiApplication application(argc, argv);
  if (!zelmora::MountAssets()) qFatal("The assets have not been built.");
  zelmora::test::FailTestsOnWarnings();
  return RUN_ALL_TESTS();
}
