/*
 * Checks pictures by reading pixels back from the stage's window, where two canvas units make one
 * pixel. Most tests put a star in the corner, change one property and probe a few points around
 * its centre at (100, 100). The tiled picture is instead compared whole with an image put together
 * by raster::Tiled.
 */
#include "platform/art/picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/art/picture_content.h"
#include "platform/art/raster.h"
#include "support/stage_test.h"

namespace zelmora::platform {
namespace {

class Pictures : public test::StageTest {
 public:
  /// A 400-unit star, which is 200 pixels in the window's corner.
  Picture& Star() {
    auto* picture = new Picture(Stage::Current().Layer(DrawOrder::Scene));
    picture->SetSource(u"icons/star"_s);
    picture->setSize({400, 400});
    return *picture;
  }

  // Each call draws the window anew, so it sees a property changed just before.
  QColor At(int x, int y) { return Grab().pixelColor(x, y); }
};

TEST_F(Pictures, ATintMultipliesWithoutSpoilingTheSharedDrawing) {
  Picture& star = Star();
  star.SetColor(Qt::red);
  EXPECT_EQ(At(100, 100), QColor(Qt::red));
  // Going back to white must bring the untinted drawing back; a tint painted into the shared image
  // would leave it red.
  star.SetColor(Qt::white);
  EXPECT_EQ(At(100, 100), QColor(Qt::white));
}

TEST_F(Pictures, AFillSweepsClockwiseFromTheTop) {
  Picture& star = Star();
  // A quarter clockwise from the top covers the upper right, where (120, 80) lies. The negative
  // amount sweeps the other way and covers the upper left.
  star.SetFillAmount(0.25);
  EXPECT_EQ(At(120, 80), QColor(Qt::white));
  EXPECT_NE(At(80, 80), QColor(Qt::white));
  EXPECT_NE(At(120, 120), QColor(Qt::white));
  star.SetFillAmount(-0.25);
  EXPECT_EQ(At(80, 80), QColor(Qt::white));
}

// The scene graph repeats one small tile, which shows what an image tiled from its centre would.
TEST_F(Pictures, ATiledPictureShowsItsTileRepeatedFromTheCentre) {
  const QImage backdrop = Grab();
  auto* tiled = new Picture(Stage::Current().Layer(DrawOrder::Scene));
  tiled->SetSource(u"common/tile"_s);
  tiled->setProperty("fillMode", Picture::Tile);
  tiled->setProperty("tileSize", 150);
  // 400 by 380 pixels, shown as they are.
  tiled->setSize({800, 760});
  const QImage shown = Grab().copy(0, 0, 400, 380);

  const QSizeF natural = PictureContent::Of(u"common/tile"_s).Size;
  // The tile is 150 units wide, hence 75 pixels, and keeps its proportions. The picture's 400
  // pixels hold five tiles and a third, so tiles laid from the corner would not line up with tiles
  // laid from the centre.
  QImage tile = raster::Blank((natural * (150 / natural.width()) * 0.5).toSize());
  QPainter tilePainter(&tile);
  QSvgRenderer(u":/art/common/tile.svg"_s).render(&tilePainter);
  tilePainter.end();
  // The tiles are drawn over what the window showed before, so that see-through parts of them
  // match as well.
  QImage expected = backdrop.copy(0, 0, 400, 380).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&expected);
  painter.drawImage(0, 0, raster::Tiled(tile, {400, 380}));
  painter.end();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(Pictures, AMissingDrawingWarnsAndShowsNothing) {
  const test::ExpectedWarnings warnings(u"no picture"_s);
  // The star's own drawing is set first, so this also shows that it does not stay behind.
  Star().SetSource(u"icons/absent"_s);
  EXPECT_EQ(warnings.Count(), 1);
  EXPECT_NE(At(100, 100), QColor(Qt::white));
}

}  // namespace
}  // namespace zelmora::platform
