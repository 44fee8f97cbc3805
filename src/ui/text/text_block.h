#pragma once

#include <memory>

#include <QColor>
#include <QFont>
#include <QTextLayout>

namespace zelmora::ui {

/// What decides where a text's glyphs go.
struct TextShape {
  QString Text;
  QFont Font;
  /// The family of the Persian digits; empty leaves them to the font's own fallbacks.
  QString NumeralsFamily;
  bool RightToLeft = false;
  bool Wrap = false;
  /// Left, right or centre, as on the screen.
  Qt::Alignment Alignment = Qt::AlignHCenter;
  /// Spacings in ems, so that they shrink with the text.
  qreal LetterSpacing = 0;
  qreal WordSpacing = 0;
  qreal LineSpacing = 0;
  qreal ParagraphSpacing = 0;
};

/// What decides how the glyphs are painted. A transparent outline or shadow is left out.
struct TextInk {
  QColor Color;
  /// When valid, the block shades from `Color` at its top to this.
  QColor BottomColor;
  QColor OutlineColor;
  QColor ShadowColor;
};

/// A plain text, laid out at one size. Each line is as tall as the tallest font in it.
class TextBlock {
 public:
  /// Lays the text out at its font's size, wrapping at `width` if the shape wraps and the width is positive.
  TextBlock(const TextShape& shape, qreal width);

  /// The largest layout that fits `box`, shrunk to no less than `leastShare` of the font's size. What still does not
  /// fit is cut off, and `ending` is put in its place.
  [[nodiscard]] static TextBlock Fitted(TextShape shape, QSizeF box, qreal leastShare, const QString& ending);

  [[nodiscard]] QSizeF Size() const { return _size; }
  [[nodiscard]] int FontSize() const { return _fontSize; }
  [[nodiscard]] bool IsCut() const { return _isCut; }
  /// The box around what the glyphs cover, from the block's top left corner.
  [[nodiscard]] QRectF InkBounds() const;
  void Paint(QPainter& painter, const TextInk& ink) const;

 private:
  [[nodiscard]] bool Fits(QSizeF box) const;
  [[nodiscard]] QPainterPath GlyphOutlines() const;

  /// Laid out at one size for all texts, in units that `_scale` turns into the block's own.
  std::unique_ptr<QTextLayout> _layout;
  int _fontSize;
  qreal _scale;
  QSizeF _size;
  bool _isCut = false;
};

}  // namespace zelmora::ui
