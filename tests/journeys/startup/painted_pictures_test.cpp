#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/art/painted_store.h"
#include "support/journey/journey.h"
#include "support/journey/menu_steps.h"

namespace zelmora::test {
namespace {

/// One whole start of the game on a given data folder, to its home page.
class OneStart : public Journey {
 public:
  explicit OneStart(const QString& folder) : Journey(30, folder) {}

  QImage Home() {
    StartAtHome(*this);
    return Grab();
  }

 private:
  void TestBody() override {}
};

void CopyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QString target = to + u'/' + entry.fileName();
    if (entry.isDir()) {
      CopyFolder(entry.filePath(), target);
    } else {
      ASSERT_TRUE(QFile::copy(entry.filePath(), target)) << target.toStdString();
    }
  }
}

/// Each entry of the store's folder, by its path.
void EachEntry(const QString& data, const std::function<void(const QString&)>& change) {
  for (const QFileInfo& build : QDir(data + u"/painted"_s).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    for (const QFileInfo& entry : QDir(build.filePath()).entryInfoList(QDir::Files)) change(entry.filePath());
  }
}

/// The key that the entry's header names, after the sizes and the format.
QString KeyOf(const QString& entry) {
  QFile file(entry);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray header = file.read(40);
  quint32 length = 0;
  std::memcpy(&length, header.constData() + 24, sizeof length);
  return QString::fromUtf8(file.read(length));
}

/// When each entry was last written.
std::map<QString, QDateTime> Written(const QString& data) {
  std::map<QString, QDateTime> times;
  EachEntry(data, [&](const QString& entry) { times[entry] = QFileInfo(entry).lastModified(); });
  return times;
}

/// Writing past this limit fails as it does on a full disk.
class FullDisk {
 public:
  FullDisk() : _ignored(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit full{.rlim_cur = 0, .rlim_max = _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _ignored);
  }

 private:
  void (*_ignored)(int);
  rlimit _limit{};
};

// The second start of an install is the usual one, which reads its pictures back. Each case begins from the same data
// folder, which an earlier start left, with the pictures' store in another state.
TEST(PaintedPictures, EveryStartShowsTheSamePicturesWhateverTheStoreHolds) {
  QTemporaryDir root;
  const QString earlier = root.path() + u"/earlier"_s;
  OneStart(earlier).Home();
  ASSERT_TRUE(QDir(earlier + u"/painted"_s).removeRecursively());

  const QString data = root.path() + u"/data"_s;
  CopyFolder(earlier, data);
  const QImage painted = OneStart(data).Home();
  const QString filled = root.path() + u"/filled"_s;
  CopyFolder(data + u"/painted"_s, filled);
  int entries = 0;
  EachEntry(data, [&](const QString&) { ++entries; });
  ASSERT_GT(entries, 20);

  const std::vector<std::pair<const char*, std::function<void()>>> cases{
      {"as the last start left it", [] {}},
      {"with every entry damaged",
       [&] {
         EachEntry(data, [](const QString& entry) {
           QFile file(entry);
           ASSERT_TRUE(file.open(QIODevice::ReadWrite));
           // The pixels end the entry; the middle of a small one can fall between its names and its pixels.
           const qint64 last = file.size() - 1;
           file.seek(last);
           const char byte = file.read(1).at(0);
           file.seek(last);
           file.write(QByteArray(1, char(byte ^ 0x5A)));
         });
       }},
      {"with every entry written by another build, under the same key",
       [&] {
         QTemporaryDir elsewhere;
         PaintedStore other(elsewhere.path(), "another build");
         EachEntry(data, [&](const QString& entry) {
           const QString key = KeyOf(entry);
           QImage wrong(16, 16, QImage::Format_ARGB32_Premultiplied);
           wrong.fill(Qt::magenta);
           other.Keep(key, wrong);
           other.WriteKept();
           ASSERT_TRUE(QFile::remove(entry));
           ASSERT_TRUE(QFile::rename(other.Folder() + u'/' + QFileInfo(entry).fileName(), entry));
         });
       }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(QDir(data).removeRecursively());
    CopyFolder(earlier, data);
    CopyFolder(filled, data + u"/painted"_s);
    spoil();
    const auto before = Written(data);
    EXPECT_TRUE(OneStart(data).Home() == painted) << "The home page shows other pictures.";
    // A whole entry is read and not painted again; a spoilt one is written anew.
    const bool isWhole = name == cases.front().first;
    for (const auto& [entry, time] : Written(data)) {
      const auto found = before.find(entry);
      EXPECT_EQ(found != before.end() && found->second == time, isWhole) << entry.toStdString();
    }
  }

  SCOPED_TRACE("on a full disk, with nothing kept");
  ASSERT_TRUE(QDir(data).removeRecursively());
  CopyFolder(earlier, data);
  QImage onFullDisk;
  auto start = std::make_unique<OneStart>(data);
  {
    const FullDisk full;
    onFullDisk = start->Home();
    // What is kept is written at the latest when the game ends.
    start.reset();
  }
  EXPECT_TRUE(onFullDisk == painted) << "The home page shows other pictures.";
  int kept = 0;
  EachEntry(data, [&](const QString&) { ++kept; });
  EXPECT_EQ(kept, 0);
}

}  // namespace
}  // namespace zelmora::test
