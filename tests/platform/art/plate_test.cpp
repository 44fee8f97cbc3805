/*
 * Checks that a plate can change its width without its ends being stretched or its middle becoming
 * uneven. Make builds a plate with border, lip, gloss, inset and shadow all switched on, Columns
 * cuts strips out of a grabbed window, and AreAlike compares them with a small tolerance. The test
 * runs once for each shape named at the end.
 */
#include "platform/art/plate.h"

#include "support/stage_test.h"

namespace zelmora::platform {
namespace {

// In the 540-pixel window a canvas unit is half a pixel; all plates here start on a whole pixel.
constexpr int Top = 100;
constexpr int Left = 40;
constexpr int NarrowWidth = 100;
constexpr int WideWidth = 600;
constexpr int Height = 100;
// The shadow reaches this far beyond the plate, in pixels.
constexpr int Reach = 12;

class Plates : public test::StageTest, public testing::WithParamInterface<Plate::Shape> {
 public:
  Plate& Make(int width) {
    auto* plate = new Plate(Stage::Current().Layer(DrawOrder::Scene));
    plate->setProperty("shape", GetParam());
    plate->setProperty("radius", 30);
    // A radius of 30 units is 15 pixels, so the two corners still fit side by side in the narrow
    // plate's 50 pixels.
    plate->setProperty("color", QColor(0x22C4BE));
    plate->setProperty("bottomColor", QColor(0x1C2F7A));
    plate->setProperty("borderWidth", 6);
    plate->setProperty("borderColor", QColor(0xF2C14E));
    plate->setProperty("lip", 8);
    plate->setProperty("gloss", 0.3);
    plate->setProperty("inset", 10);
    plate->setProperty("shadow", 10);
    plate->setPosition({Left, Top});
    plate->setSize({qreal(width), Height});
    return *plate;
  }

  /// The pixels of `columns` columns from `column` on, over the plate's height and its shadow.
  QImage Columns(const QImage& screen, int column, int columns) {
    // 50 rows of plate and 12 of shadow above and below make 74.
    constexpr int Rows = Height / 2 + 2 * Reach;
    return screen.copy(column, Top / 2 - Reach, columns, Rows).convertToFormat(QImage::Format_ARGB32);
  }
};

// Filtering may round a pixel a few steps apart.
bool AreAlike(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor one = a.pixelColor(x, y);
      const QColor other = b.pixelColor(x, y);
      // The channel that is furthest off decides, so a difference in alpha alone is enough to
      // fail.
      const int difference = std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                                       std::abs(one.blue() - other.blue()), std::abs(one.alpha() - other.alpha())});
      if (difference > 8) return false;
    }
  }
  return true;
}

TEST_P(Plates, AWidePlateHasTheEndsOfANarrowOneAndAnEvenMiddle) {
  Plate& plate = Make(NarrowWidth);
  const QImage narrow = Grab();
  plate.setWidth(WideWidth);
  const QImage wide = Grab();

  // In pixels the strips start at 8, the narrow plate ends at 70, and widening moves its right end
  // by 250. The left strip covers 44 columns from 8 on; the right one starts at 50 in the narrow
  // plate and at 300 in the wide one.
  constexpr int Start = Left / 2 - Reach;
  constexpr int End = Left / 2 + Reach;
  constexpr int Shift = (WideWidth - NarrowWidth) / 2;
  constexpr int NarrowRight = (Left + NarrowWidth) / 2;
  EXPECT_TRUE(AreAlike(Columns(narrow, Start, 2 * Reach + 20), Columns(wide, Start, 2 * Reach + 20)));
  EXPECT_TRUE(AreAlike(Columns(narrow, NarrowRight - 20, 2 * Reach + 20),
                       Columns(wide, NarrowRight - 20 + Shift, 2 * Reach + 20)));
  // Column 72 is the sample for the middle. It is compared with every seventh column from 73 up to
  // 280, which stays 40 pixels clear of the right end at 320.
  const QImage middle = Columns(wide, End + 40, 1);
  for (int column = End + 41; column < NarrowRight + Shift - 40; column += 7) {
    EXPECT_TRUE(AreAlike(Columns(wide, column, 1), middle)) << "column " << column;
  }

  // The same plate is narrowed again, so anything kept from the wide state would show here.
  plate.setWidth(NarrowWidth);
  EXPECT_TRUE(AreAlike(Grab(), narrow));
}

// The test suits shapes whose middle looks the same in every column; another shape would fail the
// comparison with the sample column.
INSTANTIATE_TEST_SUITE_P(EvenShapes, Plates, testing::Values(Plate::Rounded, Plate::Cartouche));

}  // namespace
}  // namespace zelmora::platform
