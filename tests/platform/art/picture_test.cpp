#include "platform/art/picture.h"

#include <QQuickWindow>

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

  QColor At(int x, int y) { return Screenshot(u"picture"_s).pixelColor(x, y); }
};

TEST_F(Pictures, ATintMultipliesWithoutSpoilingTheSharedDrawing) {
  Picture& star = Star();
  star.SetColor(Qt::red);
  EXPECT_EQ(At(100, 100), QColor(Qt::red));
  star.SetColor(Qt::white);
  EXPECT_EQ(At(100, 100), QColor(Qt::white));
}

TEST_F(Pictures, AFillSweepsClockwiseFromTheTop) {
  Picture& star = Star();
  star.SetFillAmount(0.25);
  EXPECT_EQ(At(120, 80), QColor(Qt::white));
  EXPECT_NE(At(80, 80), QColor(Qt::white));
  EXPECT_NE(At(120, 120), QColor(Qt::white));
  star.SetFillAmount(-0.25);
  EXPECT_EQ(At(80, 80), QColor(Qt::white));
}

TEST_F(Pictures, AMissingDrawingWarnsAndShowsNothing) {
  const test::ExpectedWarnings warnings(u"no picture"_s);
  Star().SetSource(u"icons/absent"_s);
  EXPECT_EQ(warnings.Count(), 1);
  EXPECT_NE(At(100, 100), QColor(Qt::white));
}

}  // namespace
}  // namespace zelmora::platform
