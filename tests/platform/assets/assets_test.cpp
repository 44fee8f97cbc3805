#include "platform/assets/assets.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

/// What the process holds of the bundle's mapping, from the kernel's own account.
qint64 ResidentKibibytesOfBundle() {
  QFile maps(u"/proc/self/smaps"_s);
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  qint64 resident = 0;
  bool inBundle = false;
  static const QRegularExpression rss(u"^Rss:\\s+(\\d+) kB"_s);
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QString text = QString::fromUtf8(line);
    if (!text.isEmpty() && !text.front().isUpper()) inBundle = text.endsWith(u"/kesharo.rcc"_s);
    if (const auto match = rss.match(text); inBundle && match.hasMatch()) resident += match.captured(1).toLongLong();
  }
  return resident;
}

std::vector<QByteArray> EveryDrawing() {
  std::vector<QByteArray> contents;
  for (QDirIterator files(u":/art"_s, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    QFile file(files.next());
    contents.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
  return contents;
}

TEST(AssetBundle, ItsPagesGoBackToTheSystemAndReadTheSameAfterwards) {
  ASSERT_TRUE(MountAssets());
  const auto before = EveryDrawing();
  ASSERT_FALSE(before.empty());
  EXPECT_GT(ResidentKibibytesOfBundle(), 0);

  ReleaseAssetPages();
  EXPECT_EQ(ResidentKibibytesOfBundle(), 0);
  EXPECT_EQ(EveryDrawing(), before);
}

}  // namespace
}  // namespace zelmora::platform
