#include "platform/art/raster.h"

#include <atomic>
#include <vector>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "platform/art/painted_store.h"
#include "platform/assets/assets.h"
#include "support/bundle_pages.h"
#include "support/stage_test.h"

namespace zelmora::platform::raster {
namespace {

// A 2 MiB image, so that three of them are more than the cache keeps of images that nothing shows.
constexpr QSize Large(1024, 512);

QImage Filled(QColor color) {
  QImage image = Blank(Large);
  image.fill(color);
  return image;
}

/// Paints ahead for an item in the stage's window, and on demand, under keys of its own, and counts what each way
/// painted. A job that no thread has begun yet is run by the frame that waits for it, so where it ran is not counted.
class Painter {
 public:
  explicit Painter(QString name) : _name(std::move(name)), _item(Stage::Current().Layer(DrawOrder::Scene)) {}

  QString Key(int index) const { return _name + QString::number(index); }

  void Ahead(int index) {
    PaintAhead(_item, Key(index), [this] {
      QImage image = Filled(Qt::red);
      ++_paintedAhead;
      return image;
    });
  }

  QImage Take(int index) {
    return Cached(Key(index), [this] {
      ++_paintedHere;
      return Filled(Qt::blue);
    });
  }

  int PaintedHere() const { return _paintedHere; }
  int PaintedAhead() const { return _paintedAhead; }

 private:
  QString _name;
  QQuickItem _item;
  int _paintedHere = 0;
  std::atomic<int> _paintedAhead = 0;
};

class PaintingAhead : public test::StageTest {};

TEST_F(PaintingAhead, TheFrameTakesWhatWasPaintedAheadAndWaitsForIt) {
  Painter painter(u"taken "_s);
  painter.Ahead(0);
  painter.Ahead(0);
  EXPECT_EQ(painter.Take(0).pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(painter.Take(0).pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(painter.PaintedAhead(), 1);
  EXPECT_EQ(painter.PaintedHere(), 0);
  // What was not painted ahead is painted at once.
  EXPECT_EQ(painter.Take(1).pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(painter.PaintedHere(), 1);
}

TEST_F(PaintingAhead, AFrameKeepsAllItsImagesAndWhatItLeavesBecomesSpare) {
  Painter painter(u"spare "_s);
  constexpr int Images = 4;
  for (int index = 0; index < Images; ++index) painter.Ahead(index);
  // More than the spare images that the cache keeps, yet none is dropped before its frame takes it.
  for (int index = 0; index < Images - 1; ++index) EXPECT_EQ(painter.Take(index).pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(painter.PaintedHere(), 0);

  // Once the frame is synchronised, the image that it left is no longer held for it, and spares are dropped.
  FinishPainting();
  ASSERT_EQ(painter.PaintedAhead(), Images);
  // A frame drawn and read back synchronises the frame's images.
  (void)Grab();
  painter.Take(Images - 1);
  EXPECT_EQ(painter.PaintedHere(), 1);
}

// The store shares each image that it is still to write, so until then the cache cannot count it as spare.
TEST_F(PaintingAhead, WhatOnlyTheStoreHeldIsLetGoOfOnceItIsWritten) {
  QTemporaryDir folder;
  PaintedStore store(folder.path(), "build");
  Painter painter(u"kept "_s);
  constexpr int Images = 3;
  std::vector<qint64> shown;
  for (int index = 0; index < Images; ++index) shown.push_back(painter.Take(index).cacheKey());
  WriteKept();
  EXPECT_EQ(painter.Take(Images - 1).cacheKey(), shown.back());
  // Read back from the disk rather than held in memory, and not painted again.
  EXPECT_NE(painter.Take(0).cacheKey(), shown.front());
  EXPECT_EQ(painter.Take(0).pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(painter.PaintedHere(), Images);
}

TEST_F(PaintingAhead, TheLastJobOfABatchLetsGoOfTheAssetBundlesPages) {
  ASSERT_TRUE(MountAssets());
  QQuickItem item(Stage::Current().Layer(DrawOrder::Scene));
  std::atomic<qint64> whileReading = 0;
  // As a drawing is read from the bundle on a painter's thread; at a table painting seldom rests for long.
  PaintAhead(item, u"reads every drawing"_s, [&whileReading] {
    for (QDirIterator files(u":/art"_s, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
      QFile file(files.next());
      if (file.open(QIODevice::ReadOnly)) (void)file.readAll();
    }
    whileReading = test::ResidentKibibytesOfBundle();
    return Filled(Qt::red);
  });
  FinishPainting();
  EXPECT_GT(whileReading, 0);
  EXPECT_EQ(test::ResidentKibibytesOfBundle(), 0);
  EXPECT_EQ(Cached(u"reads every drawing"_s, [] { return QImage(); }).pixelColor(0, 0), QColor(Qt::red));
}

}  // namespace
}  // namespace zelmora::platform::raster
