/*
 * Checks how the data folder, the single-instance lock and the preference store behave when the
 * disk is full or something odd lies where a file should be. Each test gets a fresh temporary
 * directory and plants its obstacles there with plain system or Qt calls. It then goes through
 * DataFolder, SingleInstance or PreferenceStore and looks at the result, and where links are
 * involved also at what lies outside the folder.
 */
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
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
  // The member initializer of _handler has already set SIGXFSZ to be ignored, so a write past the
  // limit fails with an error instead of ending the process. Only the soft limit drops; keeping
  // rlim_max lets the destructor raise it again without privileges. The limit holds for the whole
  // process, so keep the scope small.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit tiny{4, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  // The limit goes back up before the old handler returns; in the other order a write in between
  // could raise the signal with its default, deadly action.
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
  // Neither "new" nor "player" exists yet. Declared after the directory, because its path is taken
  // from it.
  DataFolder folder{directory.filePath(u"new/player"_s)};
};

TEST_F(StorageTest, AFullDiskLeavesTheOldContent) {
  ASSERT_TRUE(folder.Write(u"file"_s, "old"));
  const bool written = [&] {
    const FullDisk full;
    // These 18 bytes exceed the limit of 4, while "old" fits. Writing straight over the old file
    // would have destroyed it before the failure showed.
    return folder.Write(u"file"_s, "far more than fits");
  }();
  EXPECT_FALSE(written);
  EXPECT_EQ(folder.Read(u"file"_s, 100), "old");
}

TEST_F(StorageTest, AFullDiskIsNotTakenForAnotherRunningGame) {
  const bool mayPlay = [&] {
    const FullDisk full;
    // IsFirst() is asked while the limit still holds: trouble with writing the lock must not read
    // as a second player of the same folder.
    return SingleInstance(folder).IsFirst();
  }();
  EXPECT_TRUE(mayPlay);
}

TEST_F(StorageTest, APipeOrALinkInPlaceOfTheLockIsReplacedAndTheGameStarts) {
  const QString lock = folder.PathOf(u"running.lock"_s);
  const QString outside = directory.filePath(u"outside"_s);
  const std::function<void()> plants[] = {
      [&] { ::mkfifo(QFile::encodeName(lock), 0600); },
      [&] { QFile::link(outside, lock); },
  };
  // One warning per round also proves that the plant took: had the name still been occupied, the
  // link could not have been made. The link's target doesn't exist, so opening the lock through it
  // would create the file outside.
  for (const auto& plant : plants) {
    plant();
    const test::ExpectedWarnings warnings(u"not a plain file"_s);
    EXPECT_TRUE(SingleInstance(folder).IsFirst());
    EXPECT_EQ(warnings.Count(), 1);
    EXPECT_FALSE(QFileInfo::exists(outside));
  }
}

TEST_F(StorageTest, AnOwnerOnlyWriteNarrowsAFileThatWasPublic) {
  ASSERT_TRUE(folder.Write(u"secret"_s, "a"));
  // A mode passed at creation doesn't touch an existing file, so this write has to change the
  // permissions that the first one left.
  ASSERT_TRUE(folder.Write(u"secret"_s, "b", FileAccess::OwnerOnly));
  EXPECT_FALSE(QFileInfo(folder.PathOf(u"secret"_s)).permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

/// Plants in the folder, under the name "file", something that the game never writes there.
struct Plant {
  const char* Name;
  std::function<void(const QString& path, const QString& outside)> Make;
};

// Each entry defeats a careless read in its own way: opening a pipe can block until a writer
// comes, the device never reaches an end, and the last two are regular files that are too large.
const Plant Plants[] = {
    {"pipe", [](const QString& path, const QString&) { ::mkfifo(QFile::encodeName(path), 0600); }},
    {"link to a file outside", [](const QString& path, const QString& outside) { QFile::link(outside, path); }},
    {"link to an endless device", [](const QString& path, const QString&) { QFile::link(u"/dev/zero"_s, path); }},
    {"folder", [](const QString& path, const QString&) { QDir().mkdir(path); }},
    {"sparse file of 1.5 GB",
     [](const QString& path, const QString&) {
       QFile file(path);
       file.open(QIODevice::WriteOnly);
       // 1,610,612,736 bytes in length, with hardly any disk space used where the file system
       // supports sparse files.
       file.resize(qint64{1536} * 1024 * 1024);
     }},
    {"file past its size",
     [](const QString& path, const QString&) {
       QFile file(path);
       file.open(QIODevice::WriteOnly);
       // One byte more than the 100 that the read below allows.
       file.write(QByteArray(101, 'x'));
     }},
};

TEST_F(StorageTest, OnlyARegularFileOfItsSizeIsReadAndALinkIsReplacedNotFollowed) {
  const QString outside = directory.filePath(u"someone else's"_s);
  for (const Plant& plant : Plants) {
    SCOPED_TRACE(plant.Name);
    // Starts each round with a new plain file, so one round's damage can't hide in the next.
    QFile::remove(outside);
    {
      QFile file(outside);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("theirs");
    }
    plant.Make(folder.PathOf(u"file"_s), outside);
    // Exists() must report the plant, so that the refusal below means "damaged" and not "absent".
    ASSERT_TRUE(folder.Exists(u"file"_s));

    EXPECT_THROW(folder.Read(u"file"_s, 100), DamagedFileError);
    // A folder is only deleted here, not written over.
    if (QFileInfo(folder.PathOf(u"file"_s)).isDir()) {
      EXPECT_TRUE(folder.Delete(u"file"_s));
      EXPECT_FALSE(folder.Exists(u"file"_s));
      continue;
    }
    // Following the link would put "ours" into the other file, which is why its content is read
    // back below.
    ASSERT_TRUE(folder.Write(u"file"_s, "ours", FileAccess::OwnerOnly));
    EXPECT_EQ(folder.Read(u"file"_s, 100), "ours");
    QFile theirs(outside);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), "theirs");
    EXPECT_TRUE(folder.Delete(u"file"_s));
  }
}

TEST_F(StorageTest, ALinkThatLeadsNowhereMakesNoFileOutsideTheFolder) {
  const QString outside = directory.filePath(u"made outside"_s);
  ASSERT_TRUE(QFile::link(outside, folder.PathOf(u"file"_s)));
  EXPECT_THROW(folder.Read(u"file"_s, 100), DamagedFileError);
  ASSERT_TRUE(folder.Write(u"file"_s, "ours"));
  EXPECT_FALSE(QFileInfo::exists(outside));
  EXPECT_FALSE(QFileInfo(folder.PathOf(u"file"_s)).isSymLink());
}

TEST_F(StorageTest, TheFolderIsMadeForItsOwnerAloneAndAnOpenOneOfOursIsNarrowed) {
  const QString open = directory.filePath(u"open"_s);
  // The umask may take bits away from the mode given to mkdir, so chmod makes sure that the folder
  // really starts at 0755.
  ASSERT_EQ(::mkdir(QFile::encodeName(open), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(open), 0755), 0);
  for (const QString& path : {folder.Path(), DataFolder(open).Path()}) {
    SCOPED_TRACE(path.toStdString());
    struct stat status{};
    ASSERT_EQ(::stat(QFile::encodeName(path), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700);
  }
}

TEST_F(StorageTest, PreferencesThatAreNoFileStartEmptyWithOneWarning) {
  for (const Plant& plant : Plants) {
    SCOPED_TRACE(plant.Name);
    plant.Make(folder.PathOf(u"preferences.json"_s), directory.filePath(u"elsewhere"_s));
    {
      // The block ends the first store before another one reads the file, and keeps the count to
      // this store's warnings.
      const test::ExpectedWarnings warnings(u"damaged"_s);
      PreferenceStore store(folder);
      EXPECT_TRUE(store.Keys().isEmpty());
      EXPECT_EQ(warnings.Count(), 1);
      folder.Delete(u"preferences.json"_s);
      store.SetInt(u"wins"_s, 1);
      EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(PreferenceStore(folder).GetInt(u"wins"_s), 1);
    ASSERT_TRUE(folder.Delete(u"preferences.json"_s));
  }
}

TEST_F(StorageTest, PreferencesReachTheDiskWithoutASaveOrACleanExit) {
  PreferenceStore killed(folder);
  killed.SetString(u"name"_s, u"سارا"_s);
  killed.SetInt(u"wins"_s, -7);
  killed.SetInt(u"gone"_s, 1);
  killed.DeleteKey(u"gone"_s);
  // The only step between the changes and the second store. The first store is still alive, so its
  // destructor can't be what wrote the file.
  QCoreApplication::processEvents();

  const PreferenceStore next(folder);
  EXPECT_EQ(next.GetString(u"name"_s), u"سارا"_s);
  EXPECT_EQ(next.GetInt(u"wins"_s), -7);
  // A value of another type counts as missing and gives the default.
  EXPECT_EQ(next.GetInt(u"name"_s, 5), 5);
  EXPECT_FALSE(next.HasKey(u"gone"_s));
}

TEST_F(StorageTest, DamagedPreferencesStartEmptyWithAWarning) {
  // The text breaks off inside the second key. Nothing is salvaged, not even the complete "wins"
  // before it.
  ASSERT_TRUE(folder.Write(u"preferences.json"_s, R"({"wins": 3, "na)"));
  test::ExpectedWarnings warnings(u"preferences are damaged"_s);
  EXPECT_TRUE(PreferenceStore(folder).Keys().isEmpty());
  EXPECT_EQ(warnings.Count(), 1);
}

}  // namespace
}  // namespace zelmora::platform
