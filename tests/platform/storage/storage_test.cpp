#include <csignal>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/device/desktop/single_instance.h"
#include "platform/storage/preference_store.h"
#include "platform/vocabulary.h"
#include "support/warnings.h"

namespace zelmora::platform {
namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit tiny{4, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _usual{};
};

class StorageTest : public ::testing::Test {
 protected:
  QTemporaryDir directory;
  DataFolder folder{directory.filePath(u"new/player"_s)};
};

TEST_F(StorageTest, AFullDiskLeavesTheOldContent) {
  ASSERT_TRUE(folder.Write(u"file"_s, "old"));
  const bool written = [&] {
    const FullDisk full;
    return folder.Write(u"file"_s, "far more than fits");
  }();
  EXPECT_FALSE(written);
  EXPECT_EQ(folder.Read(u"file"_s), "old");
}

TEST_F(StorageTest, AFullDiskIsNotTakenForAnotherRunningGame) {
  const bool mayPlay = [&] {
    const FullDisk full;
    return SingleInstance(folder).IsFirst();
  }();
  EXPECT_TRUE(mayPlay);
}

TEST_F(StorageTest, AnOwnerOnlyWriteNarrowsAFileThatWasPublic) {
  ASSERT_TRUE(folder.Write(u"secret"_s, "a"));
  ASSERT_TRUE(folder.Write(u"secret"_s, "b", FileAccess::OwnerOnly));
  EXPECT_FALSE(QFileInfo(folder.PathOf(u"secret"_s)).permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(StorageTest, PreferencesReachTheDiskWithoutASaveOrACleanExit) {
  PreferenceStore killed(folder);
  killed.SetString(u"name"_s, u"سارا"_s);
  killed.SetInt(u"wins"_s, -7);
  killed.SetInt(u"gone"_s, 1);
  killed.DeleteKey(u"gone"_s);
  QCoreApplication::processEvents();

  const PreferenceStore next(folder);
  EXPECT_EQ(next.GetString(u"name"_s), u"سارا"_s);
  EXPECT_EQ(next.GetInt(u"wins"_s), -7);
  EXPECT_EQ(next.GetInt(u"name"_s, 5), 5);
  EXPECT_FALSE(next.HasKey(u"gone"_s));
}

TEST_F(StorageTest, DamagedPreferencesStartEmptyWithAWarning) {
  ASSERT_TRUE(folder.Write(u"preferences.json"_s, R"({"wins": 3, "na)"));
  test::ExpectedWarnings warnings(u"preferences are damaged"_s);
  EXPECT_TRUE(PreferenceStore(folder).Keys().isEmpty());
  EXPECT_EQ(warnings.Count(), 1);
}

}  // namespace
}  // namespace zelmora::platform
