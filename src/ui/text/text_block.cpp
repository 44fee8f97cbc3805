#include "ui/text/text_block.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace zelmora::ui {

namespace {

constexpr qreal UnlimitedWidth = 1'000'000;
// Every text is laid out at this one size and scaled to its own, so that a font is loaded once and not at every size
// that a text takes or shrinks to. The layout uses unhinted design metrics, which scale with the size.
constexpr int LayoutSize = 64;
constexpr qreal ShrinkStep = 0.94;
// A line's box is taller than its letters, so this much of it may stick out of the item.
constexpr qreal SpareLeadingEms = 0.3;
constexpr qreal OutlineEms = 0.06;
constexpr qreal ShadowDropEms = 0.1;
// Between the columns of a table.
constexpr qreal ColumnGapEms = 0.3;

QList<QTextLayout::FormatRange> NumeralsFormats(const TextShape& shape) {
  QList<QTextLayout::FormatRange> ranges;
  if (shape.NumeralsFamily.isEmpty()) return ranges;
  QTextCharFormat format;
  format.setFontFamilies(QStringList(shape.NumeralsFamily) + shape.Font.families());
  for (int index = 0; index < shape.Text.size(); ++index) {
    if (shape.Text[index] >= u'\u06F0' && shape.Text[index] <= u'\u06F9') ranges.append({index, 1, format});
  }
  return ranges;
}

// A lone «و» ("and") opens the next line rather than ends one, as Persian is set: the space after it does not break.
QString Unbroken(QString text) {
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    const bool alone = at == 0 || text[at - 1].isSpace();
    if (alone && text[at] == u'\u0648' && text[at + 1] == u' ') text[at + 1] = QChar::Nbsp;
  }
  return text;
}

std::unique_ptr<QTextLayout> PreparedLayout(const TextShape& shape, bool wrap,
                                            const QList<QTextOption::Tab>& tabStops = {}) {
  QFont font = shape.Font;
  font.setPixelSize(LayoutSize);
  // Any letter spacing, even none, switches the ligatures off.
  if (shape.LetterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, shape.LetterSpacing * LayoutSize);
  font.setWordSpacing(shape.WordSpacing * LayoutSize);
  auto layout = std::make_unique<QTextLayout>(Unbroken(shape.Text).replace(u'\n', QChar::LineSeparator), font);
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setTextDirection(shape.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
  option.setUseDesignMetrics(true);
  if (!tabStops.isEmpty()) option.setTabs(tabStops);
  layout->setTextOption(option);
  layout->setFormats(NumeralsFormats(shape));
  layout->setCacheEnabled(true);
  return layout;
}

qreal NaturalWidth(TextShape shape, QString text) {
  shape.Text = std::move(text);
  const auto layout = PreparedLayout(shape, false);
  layout->beginLayout();
  auto line = layout->createLine();
  line.setLineWidth(UnlimitedWidth);
  layout->endLayout();
  return line.naturalTextWidth();
}

// The lines that hold tabs are one table, as long as it fits the width: what stands between the tabs goes into columns
// as wide as their widest entry, from the side where the text begins. Its stops are in the layout's units.
struct Table {
  QList<QTextOption::Tab> Stops;
  qreal Width = 0;
};

Table TableOf(const TextShape& shape) {
  std::vector<qreal> columns;
  for (const QStringView line : QStringView(shape.Text).split(u'\n')) {
    if (!line.contains(u'\t')) continue;
    const auto cells = line.split(u'\t');
    columns.resize(std::max(columns.size(), static_cast<std::size_t>(cells.size())));
    for (qsizetype index = 0; index < cells.size(); ++index) {
      auto& widest = columns[static_cast<std::size_t>(index)];
      widest = std::max(widest, NaturalWidth(shape, cells[index].toString()));
    }
  }
  Table table;
  for (std::size_t index = 0; index < columns.size(); ++index) {
    if (index > 0) {
      table.Width += ColumnGapEms * LayoutSize;
      // Right to left, the layout turns the kind of each stop around.
      table.Stops.append(
          QTextOption::Tab(table.Width, shape.RightToLeft ? QTextOption::RightTab : QTextOption::LeftTab));
    }
    table.Width += columns[index];
  }
  return table;
}

QString Shortened(const QString& text, qsizetype length, const QString& ending) {
  if (length > 0 && text[length - 1].isHighSurrogate()) --length;
  return text.left(length).trimmed() + ending;
}

}  // namespace

TextBlock::TextBlock(const TextShape& shape, qreal width)
    : _fontSize(shape.Font.pixelSize()), _scale(static_cast<qreal>(_fontSize) / LayoutSize) {
  const bool wraps = shape.Wrap && width > 0;
  Table table = shape.Text.contains(u'\t') ? TableOf(shape) : Table();
  // A table that does not fit the width is no table: its lines wrap as any other, their tabs at the usual stops.
  if (wraps && table.Width * _scale > width) table = Table();
  _layout = PreparedLayout(shape, wraps, table.Stops);
  // Positions are in the block's own units and turned into the layout's as they are set.
  qreal top = 0;
  _size = {0, 0};
  _layout->beginLayout();
  for (auto line = _layout->createLine(); line.isValid(); line = _layout->createLine()) {
    line.setLineWidth(shape.Wrap && width > 0 ? width / _scale : UnlimitedWidth);
    line.setPosition({0, top / _scale});
    // A line is as tall as its fonts, rounded up to whole pixels at the block's own size, as Qt would at that size.
    const qreal height = std::ceil((line.ascent() + line.descent()) * _scale);
    _size = {std::max(_size.width(), line.naturalTextWidth() * _scale), top + height};
    const bool endsParagraph = line.textLength() > 0 && shape.Text[line.textStart() + line.textLength() - 1] == u'\n';
    top += height + _fontSize * (shape.LineSpacing + (endsParagraph ? shape.ParagraphSpacing : 0));
  }
  _layout->endLayout();
  _size.setWidth(std::max(_size.width(), table.Width * _scale));

  // A table is aligned as a whole, and each of its lines keeps to the side where its text begins.
  const qreal share = shape.Alignment == Qt::AlignLeft ? 0 : shape.Alignment == Qt::AlignRight ? 1 : 0.5;
  for (int index = 0; index < _layout->lineCount(); ++index) {
    auto line = _layout->lineAt(index);
    const qreal natural = line.naturalTextWidth();
    const bool inTable =
        !table.Stops.isEmpty() && QStringView(shape.Text).sliced(line.textStart(), line.textLength()).contains(u'\t');
    const qreal x =
        inTable ? (_size.width() / _scale - table.Width) * share + (shape.RightToLeft ? table.Width - natural : 0)
                : (_size.width() / _scale - natural) * share;
    line.setPosition({x, line.y()});
  }
}

TextBlock TextBlock::Fitted(TextShape shape, QSizeF box, qreal leastShare, const QString& ending) {
  const int leastSize = std::max(1, static_cast<int>(std::ceil(shape.Font.pixelSize() * leastShare)));
  TextBlock block(shape, box.width());
  while (!block.Fits(box) && block.FontSize() > leastSize) {
    shape.Font.setPixelSize(std::max(leastSize, static_cast<int>(block.FontSize() * ShrinkStep)));
    block = TextBlock(shape, box.width());
  }
  if (block.Fits(box)) return block;

  const auto cutTo = [&, whole = shape.Text](qsizetype length) {
    shape.Text = Shortened(whole, length, ending);
    return TextBlock(shape, box.width());
  };
  const auto lengths = std::views::iota(1, static_cast<int>(shape.Text.size()));
  const auto tooLong = std::ranges::partition_point(lengths, [&](int length) { return cutTo(length).Fits(box); });
  block = cutTo(tooLong - lengths.begin());
  block._isCut = true;
  return block;
}

bool TextBlock::Fits(QSizeF box) const {
  return _size.width() <= box.width() + 1 && _size.height() - SpareLeadingEms * FontSize() <= box.height();
}

QRectF TextBlock::InkBounds() const {
  const QRectF bounds = QTransform::fromScale(_scale, _scale).mapRect(GlyphOutlines().boundingRect());
  return bounds.isEmpty() ? QRectF({}, _size) : bounds;
}

QPainterPath TextBlock::GlyphOutlines() const {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const QGlyphRun& run : _layout->glyphRuns()) {
    const QRawFont font = run.rawFont();
    // Asking a bitmap font for outlines leaves it unable to draw.
    if (font.familyName().contains(u"Emoji")) continue;
    const auto glyphs = run.glyphIndexes();
    const auto positions = run.positions();
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
      path.addPath(font.pathForGlyph(glyphs[index]).translated(positions[index]));
    }
  }
  return path;
}

void TextBlock::Paint(QPainter& painter, const TextInk& ink) const {
  painter.save();
  painter.scale(_scale, _scale);
  const bool outlined = ink.OutlineColor.alpha() > 0;
  const bool shadowed = ink.ShadowColor.alpha() > 0;
  const QPainterPath glyphs = outlined || shadowed || ink.BottomColor.isValid() ? GlyphOutlines() : QPainterPath();
  const auto edge = [&](QColor color) {
    return QPen(color, 2 * OutlineEms * LayoutSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  };
  if (shadowed) {
    const QPainterPath dropped = glyphs.translated(0, ShadowDropEms * LayoutSize);
    if (outlined) {
      painter.strokePath(dropped, edge(ink.ShadowColor));
    } else {
      painter.fillPath(dropped, ink.ShadowColor);
    }
  }
  if (outlined) painter.strokePath(glyphs, edge(ink.OutlineColor));
  // Colour emoji have no outlines, so the layout is drawn even under a gradient.
  painter.setPen(ink.Color);
  _layout->draw(&painter, {});
  if (ink.BottomColor.isValid()) {
    QLinearGradient shading(glyphs.boundingRect().topLeft(), glyphs.boundingRect().bottomLeft());
    shading.setStops({{0, ink.Color}, {1, ink.BottomColor}});
    painter.fillPath(glyphs, shading);
  }
  painter.restore();
}

}  // namespace zelmora::ui
