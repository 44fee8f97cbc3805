/*
 * Checks the store that keeps painted images on disk between runs of the program. An image goes in
 * with Keep, is held in memory until WriteKept or the destructor writes it, and comes back from
 * Find under the same key and build. The tests play several runs by closing one store and opening
 * another on the same root, and they spoil, swap or copy the files in between. Whatever does not
 * match must read as absent, never as a wrong picture. The last tests cover the size bound, the
 * digest and the build name made from the loaded libraries and fonts.
 */
#include "platform/art/painted_store.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include "platform/art/raster.h"
#include "support/stage_test.h"

namespace zelmora::platform {
namespace {

// Neighbouring pixels differ and the seed changes the colours, so a moved pixel or a mixed-up
// image shows in a comparison. Alpha stays between 128 and 255, which keeps premultiplying from
// wiping out the colour.
QImage Gradient(QSize size, int seed) {
  QImage image = raster::Blank(size);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qPremultiply(qRgba(x * seed, y, seed, 128 + x % 128)));
  }
  return image;
}

// Tells whether the digest is new by whether the set grew, and remembers it for the calls that
// follow.
bool Unique(QSet<quint64>& seen, quint64 digest) {
  const auto size = seen.size();
  seen.insert(digest);
  return seen.size() > size;
}

// Hidden and system entries are listed too, so a leftover under a dotted name or a broken link
// would be counted.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

class PaintedStoreTest : public testing::Test {
 protected:
  // This folder does not exist when a test begins; the store has to make it.
  QString Root() const { return _root.path() + u"/painted"_s; }

  QTemporaryDir _root;
};

TEST_F(PaintedStoreTest, GivesBackWhatWasKeptInAnotherRunUnderTheSameKeyAndBuildOnly) {
  const QImage image = Gradient({37, 21}, 3);
  {
    // The inner scope ends the first run: the destructor writes the image, and the next store has
    // to read it from disk.
    PaintedStore store(Root(), "build one");
    store.Keep(u"coin 37x21"_s, image);
    EXPECT_EQ(store.Find(u"coin 37x21"_s), image);
  }
  PaintedStore again(Root(), "build one");
  EXPECT_EQ(again.Find(u"coin 37x21"_s), image);
  EXPECT_EQ(again.Find(u"coin 38x21"_s), std::nullopt);
  // Neither the group nor other users may read the folder.
  EXPECT_EQ(QFileInfo(again.Folder()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
  EXPECT_EQ(PaintedStore(Root(), "build two").Find(u"coin 37x21"_s), std::nullopt);
}

/// Each spoils the one entry of a store in its own way.
struct Damage {
  const char* Name;
  std::function<void(const QString& entry, const QString& folder)> Spoil;
};

// A failed ASSERT leaves just this function, not the test that called it, but the failure is still
// recorded.
void Rewrite(const QString& path, const std::function<void(QByteArray&)>& change) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray content = file.readAll();
  file.close();
  change(content);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

TEST_F(PaintedStoreTest, AnEntryThatIsDamagedOrForeignReadsAsAbsentAndIsWrittenAgain) {
  const QString key = u"plate 63x41"_s;
  // Its pixels do not fill whole runs of the checksum, so the last bytes are checked on a path of their own.
  const QImage image = Gradient({63, 41}, 5);
  const std::vector<Damage> damages{
      {"cut short", [](const QString& entry, auto) { Rewrite(entry, [](QByteArray& bytes) { bytes.chop(7); }); }},
      {"a pixel changed",
       [](const QString& entry, auto) { Rewrite(entry, [](QByteArray& bytes) { bytes[bytes.size() / 2] ^= 1; }); }},
      {"its last pixel changed",
       [](const QString& entry, auto) { Rewrite(entry, [](QByteArray& bytes) { bytes[bytes.size() - 2] ^= 4; }); }},
      {"two pixels exchanged",
       [](const QString& entry, auto) {
         Rewrite(entry, [](QByteArray& bytes) {
           // The two pixels lie 32 bytes apart. A checksum that merely added up runs of that
           // length would not notice the exchange.
           for (qsizetype byte = 0; byte < 4; ++byte)
             std::swap(bytes[bytes.size() - 40 + byte], bytes[bytes.size() - 8 + byte]);
         });
       }},
      {"its size in the header changed",
       [](const QString& entry, auto) { Rewrite(entry, [](QByteArray& bytes) { bytes[8] ^= 2; }); }},
      {"emptied", [](const QString& entry, auto) { Rewrite(entry, [](QByteArray& bytes) { bytes.clear(); }); }},
      {"written by another build",
       [&](const QString& entry, const QString&) {
         QTemporaryDir elsewhere;
         PaintedStore other(elsewhere.path(), "another build");
         other.Keep(key, Gradient({63, 41}, 9));
         // The file is copied while this store is still alive, so it has to be written now and not
         // by the destructor.
         other.WriteKept();
         const QString written = other.Folder() + u'/' + Entries(other.Folder()).value(0);
         // The foreign entry takes over the expected file name, and its key and image size match
         // too, so the build it was written by is what must give it away.
         ASSERT_TRUE(QFile::remove(entry) && QFile::copy(written, entry));
       }},
      {"kept under another key",
       [&](const QString& entry, const QString& folder) {
         PaintedStore same(QFileInfo(folder).path(), "build");
         same.Keep(u"plate 63x42"_s, Gradient({63, 41}, 9));
         same.WriteKept();
         const QStringList names = Entries(folder);
         // The folder now holds two entries in name order, and the one that is not the original is
         // picked. Moved to the original's name, it can be told apart by its content but not by
         // its name.
         const QString other = names.value(names.value(0) == QFileInfo(entry).fileName() ? 1 : 0);
         ASSERT_TRUE(QFile::remove(entry) && QFile::rename(folder + u'/' + other, entry));
       }},
      {"a link to a good entry",
       [&](const QString& entry, auto) {
         // The bytes behind the link are a perfectly good entry; it has to be refused for being a
         // link.
         ASSERT_TRUE(QFile::rename(entry, _root.path() + u"/moved"_s));
         ASSERT_TRUE(QFile::link(_root.path() + u"/moved"_s, entry));
       }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.Name);
    // Each case starts from an empty root. The moved file must go as well, because QFile::rename
    // does not overwrite an existing one.
    QDir(Root()).removeRecursively();
    QFile::remove(_root.path() + u"/moved"_s);
    QString folder;
    {
      PaintedStore store(Root(), "build");
      store.Keep(key, image);
      folder = store.Folder();
    }
    const QString entry = folder + u'/' + Entries(folder).value(0);
    damage.Spoil(entry, folder);
    PaintedStore store(Root(), "build");
    EXPECT_EQ(store.Find(key), std::nullopt);
    store.Keep(key, image);
    EXPECT_EQ(store.Find(key), image);
  }
}

TEST_F(PaintedStoreTest, WritesWhatIsKeptOnlyWhenToldOrAtItsEnd) {
  {
    PaintedStore store(Root(), "build");
    store.Keep(u"coin"_s, Gradient({8, 8}, 1));
    // Nothing is on disk yet, so the Find that follows is answered from memory. The star kept
    // later in this scope is left to the destructor.
    EXPECT_THAT(Entries(store.Folder()), testing::IsEmpty());
    EXPECT_EQ(store.Find(u"coin"_s), Gradient({8, 8}, 1));
    store.WriteKept();
    EXPECT_EQ(Entries(store.Folder()).size(), 1);
    store.Keep(u"star"_s, Gradient({8, 8}, 2));
  }
  EXPECT_EQ(PaintedStore(Root(), "build").Find(u"star"_s), Gradient({8, 8}, 2));
}

TEST_F(PaintedStoreTest, AFullDiskKeepsNothingAndLeavesNoCutFile) {
  PaintedStore store(Root(), "build");
  const QImage image = Gradient({100, 100}, 7);
  {
    // Writing past this limit fails as it does on a full disk.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowering just the soft limit lets the old value be put back without special rights. The
    // large image has 40,000 bytes of pixels and cannot fit in 4096, while the small one has 64.
    // The signal is ignored because by default it would end the process instead of letting the
    // write fail.
    const rlimit full{.rlim_cur = 4096, .rlim_max = limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    store.Keep(u"large"_s, image);
    store.Keep(u"small"_s, Gradient({4, 4}, 1));
    store.WriteKept();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, ignored);
  }
  EXPECT_EQ(store.Find(u"large"_s), std::nullopt);
  EXPECT_EQ(store.Find(u"small"_s), Gradient({4, 4}, 1));
  // The small entry is the one file here: the failed write left neither a partial entry nor a
  // temporary file.
  EXPECT_EQ(Entries(store.Folder()).size(), 1);
  store.Keep(u"large"_s, image);
  EXPECT_EQ(store.Find(u"large"_s), image);
}

TEST_F(PaintedStoreTest, StaysWithinItsBoundByRemovingWhatThisRunHasNotUsed) {
  // Three entries, each with its header.
  constexpr qint64 Bound = 3 * (64 * 64 * 4 + 256);
  {
    // An image takes 64 * 64 * 4 = 16,384 bytes of pixels, so the bound is 49,920 bytes: room for
    // three entries but not for a fourth.
    PaintedStore store(Root(), "build", Bound);
    store.Keep(u"old"_s, Gradient({64, 64}, 1));
    store.Keep(u"used"_s, Gradient({64, 64}, 2));
  }
  PaintedStore store(Root(), "build", Bound);
  // Finding an entry counts as using it in this run. That leaves "old" as the one to remove when
  // two more images arrive.
  ASSERT_TRUE(store.Find(u"used"_s));
  store.Keep(u"new"_s, Gradient({64, 64}, 3));
  store.Keep(u"newer"_s, Gradient({64, 64}, 4));
  store.WriteKept();
  EXPECT_EQ(store.Find(u"old"_s), std::nullopt);
  EXPECT_TRUE(store.Find(u"used"_s) && store.Find(u"new"_s) && store.Find(u"newer"_s));
  // The three entries on disk have now all been used in this run, so none may be removed and the
  // fourth is turned away.
  store.Keep(u"too many"_s, Gradient({64, 64}, 5));
  store.WriteKept();
  EXPECT_EQ(store.Find(u"too many"_s), std::nullopt);
  EXPECT_EQ(Entries(store.Folder()).size(), 3);
}

TEST_F(PaintedStoreTest, KeepsNothingOnceTheStartIsOver) {
  PaintedStore store(Root(), "build", PaintedStore::DefaultMostBytes, std::chrono::milliseconds(0));
  // The start is given 0 ms; the sleep makes sure that it has passed before Keep is called.
  QThread::msleep(1);
  store.Keep(u"countdown 00:59"_s, Gradient({8, 8}, 1));
  EXPECT_EQ(store.Find(u"countdown 00:59"_s), std::nullopt);
}

TEST_F(PaintedStoreTest, LeavesOtherBuildsBehindAndNeverWritesThroughALink) {
  QString oldFolder;
  {
    // The old build's folder has to be written first, so that there is something for the new build
    // to remove.
    PaintedStore old(Root(), "old build");
    old.Keep(u"coin"_s, Gradient({8, 8}, 1));
    oldFolder = old.Folder();
  }
  PaintedStore store(Root(), "new build");
  store.Keep(u"coin"_s, Gradient({8, 8}, 2));
  store.WriteKept();
  EXPECT_FALSE(QFileInfo::exists(oldFolder));

  QTemporaryDir target;
  const QString linked = _root.path() + u"/linked"_s;
  ASSERT_TRUE(QFile::link(target.path(), linked));
  // Here the root itself is a link to a folder. The store must neither follow it nor keep
  // anything, and the target stays empty.
  PaintedStore throughLink(linked, "build");
  throughLink.Keep(u"coin"_s, Gradient({8, 8}, 2));
  EXPECT_EQ(throughLink.Find(u"coin"_s), std::nullopt);
  EXPECT_THAT(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
  // Two levels are absent here, whereas Root() lacks just its last one. The store does not make a
  // whole path.
  PaintedStore unmade(_root.path() + u"/none/deeper"_s, "build");
  unmade.Keep(u"coin"_s, Gradient({8, 8}, 2));
  EXPECT_EQ(unmade.Find(u"coin"_s), std::nullopt);
}

class PaintedStoreWithItems : public test::StageTest {};

// What a picture shows is the same whether it was painted or read back, and a drawing's content is in its key.
TEST_F(PaintedStoreWithItems, AnImageReadBackIsTheOnePainted) {
  QTemporaryDir root;
  int painted = 0;
  const auto paint = [&] {
    ++painted;
    return Gradient({30, 30}, 4);
  };
  QImage first;
  {
    PaintedStore store(root.path(), "build");
    // No store is passed in here or below. The counter shows that the image was painted once over
    // both scopes.
    first = raster::Cached(u"drawn"_s, paint);
  }
  PaintedStore store(root.path(), "build");
  EXPECT_EQ(raster::Cached(u"drawn"_s, paint), first);
  EXPECT_EQ(painted, 1);
}

TEST(PaintedStoreBound, FollowsTheWindowsPixelsBeyondTheSmallWindow) {
  // The small window and sizes without a usable area get the default, so a window not yet measured
  // does not shrink the bound.
  EXPECT_EQ(PaintedStore::MostBytesFor({540, 960}), PaintedStore::DefaultMostBytes);
  EXPECT_EQ(PaintedStore::MostBytesFor({0, 0}), PaintedStore::DefaultMostBytes);
  EXPECT_EQ(PaintedStore::MostBytesFor({-5, 960}), PaintedStore::DefaultMostBytes);
  // A phone of 1080 x 1920 paints four times the small window's bytes, about 84 MB for one sign-in.
  EXPECT_EQ(PaintedStore::MostBytesFor({1080, 1920}), qint64(1080) * 1920 * 128);
  // 1080 * 1920 * 128 is 265,420,800 bytes, which leaves room for three sign-ins of 84 MB.
  EXPECT_GT(PaintedStore::MostBytesFor({1080, 1920}), qint64(3) * 84'000'000);
  EXPECT_EQ(PaintedStore::MostBytesFor({1440, 3200}), qint64(1440) * 3200 * 128);
}

// A drawing's digest names its content in the keys of its images: any change of one byte, at whatever place of the
// lanes or the tail, and any change of length gives another.
TEST(PaintedStoreDigest, TellsEveryChangeOfOneByteOrOfTheLength) {
  // 77 bytes are two runs of 32 and a tail of 13, so the changes below reach every place of both
  // parts.
  QByteArray drawing(77, 'a');
  for (qsizetype at = 0; at < drawing.size(); ++at) drawing[at] = char('a' + at % 26);
  const quint64 plain = PaintedStore::Digest(drawing);
  EXPECT_EQ(PaintedStore::Digest(QByteArray(drawing)), plain);
  // The set begins with the unchanged digest, and each later one must differ from it and from all
  // those before.
  QSet<quint64> seen{plain};
  for (qsizetype at = 0; at < drawing.size(); ++at) {
    QByteArray changed = drawing;
    changed[at] = char(changed[at] ^ 1);
    EXPECT_TRUE(Unique(seen, PaintedStore::Digest(changed))) << "byte " << at;
  }
  // Each shorter text is the beginning of the same drawing. The lengths sit on both sides of the
  // 32-byte edge and include the empty text.
  for (const qsizetype length : {0, 1, 8, 31, 32, 33, 76}) {
    EXPECT_TRUE(Unique(seen, PaintedStore::Digest(drawing.left(length)))) << "length " << length;
  }
}

// Pictures and texts are drawn by the system's libraries and fonts, which an update changes under the same program.
TEST_F(PaintedStoreTest, EntriesOfAnotherLibraryOrFontFileReadAsAbsent) {
  const PaintedStore::Painters loaded = PaintedStore::LoadedPainters({u"Noto Sans"_s});
  ASSERT_FALSE(loaded.Program.isEmpty());
  // The parts asked for end in a dot, so a library whose name merely begins alike does not match.
  const auto holds = [](const QList<QByteArray>& lines, const char* part) {
    return std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) { return line.contains(part); });
  };
  EXPECT_TRUE(holds(loaded.Libraries, "libQt6Gui.") && holds(loaded.Libraries, "libfreetype."));
  EXPECT_FALSE(holds(loaded.Libraries, "libQt6Network."));
  ASSERT_TRUE(holds(loaded.Fonts, "NotoSans-Bold."));
  // Reading the fonts again must give the same lines in the same order, or the entries would be
  // lost at every start.
  EXPECT_EQ(PaintedStore::LoadedPainters({u"Noto Sans"_s}).Fonts, loaded.Fonts);
  EXPECT_EQ(PaintedStore::ProgramBuild({u"Noto Sans"_s}), PaintedStore::BuildOf(loaded));
  // If the program cannot be named, there is no build name at all, even with libraries and fonts
  // known.
  EXPECT_TRUE(PaintedStore::BuildOf({.Program = {}, .Libraries = loaded.Libraries, .Fonts = loaded.Fonts}).isEmpty());

  const QImage image = Gradient({12, 9}, 5);
  {
    PaintedStore store(Root(), PaintedStore::BuildOf(loaded));
    store.Keep(u"label"_s, image);
  }
  // The last change moves a line from one list to the other without altering it, so the build name
  // has to tell the lists apart and not just join their lines.
  const struct {
    const char* Name;
    std::function<void(PaintedStore::Painters&)> Change;
  } changes[] = {
      {"a library rebuilt", [](auto& painters) { painters.Libraries.front().append('0'); }},
      {"a library added", [](auto& painters) { painters.Libraries.append("libnew.so.1 1234"); }},
      {"a font file stamped anew", [](auto& painters) { painters.Fonts.back().append('1'); }},
      {"a font file added", [](auto& painters) { painters.Fonts.prepend("/fonts/Added.ttf 10 1.0"); }},
      {"a font file moved to the libraries",
       [](auto& painters) { painters.Libraries.append(painters.Fonts.takeLast()); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.Name);
    PaintedStore::Painters changed = loaded;
    change.Change(changed);
    // The old entries lie in the new build's own folder, so that only what each entry names can tell them apart.
    QTemporaryDir other;
    PaintedStore store(other.path(), PaintedStore::BuildOf(changed));
    ASSERT_FALSE(store.Folder().isEmpty());
    const QString old = QDir(Root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    for (const QString& entry : Entries(Root() + u'/' + old)) {
      ASSERT_TRUE(QFile::copy(Root() + u'/' + old + u'/' + entry, store.Folder() + u'/' + entry));
    }
    EXPECT_EQ(store.Find(u"label"_s), std::nullopt);
  }
  // The unchanged painters still find the image, so the misses above come from the changes and not
  // from an entry that was never written.
  EXPECT_EQ(PaintedStore(Root(), PaintedStore::BuildOf(loaded)).Find(u"label"_s), image);
}

}  // namespace
}  // namespace zelmora::platform
