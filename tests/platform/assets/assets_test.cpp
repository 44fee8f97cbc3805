/*
 * Reads every bundled drawing before and after the bundle's pages are released, and expects no
 * resident pages right after the release and identical bytes from the second read.
 */
#include "platform/assets/assets.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include "support/bundle_pages.h"

namespace zelmora::platform {
namespace {

using test::ResidentKibibytesOfBundle;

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
  // Measured before the drawings are read again, since reading brings pages back in.
  EXPECT_EQ(ResidentKibibytesOfBundle(), 0);
  EXPECT_EQ(EveryDrawing(), before);
}

}  // namespace
}  // namespace zelmora::platform
