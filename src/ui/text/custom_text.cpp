/*
 * Lays out a text, shrinks it to its box and shows it as a painted image. Changes lead to Measure,
 * which drops the cached layout and sets the implicit size, and to Repaint, which asks for a new
 * polish and paint. updatePolish starts the painting early, and updatePaintNode looks the image up
 * by the same key or paints it itself. Shape, Ink, LeastShare and Ending translate the properties
 * for both the layout and the key.
 */
#include "ui/text/custom_text.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "core/config/settings.h"
#include "localization/game_localization.h"
#include "platform/art/raster.h"
#include "ui/text/localized_digit_modifier.h"

namespace zelmora::ui {

namespace {

using localization::GameLocalization;

// The least share of the set font size that shrinking may go down to: for size 42 about 19 in
// Shrink mode, and about 34 in the modes that cut.
constexpr qreal LeastShrunkShare = 0.45;
constexpr qreal LeastShareBeforeCut = 0.8;
// Room around the block for outlines, shadows and glyphs that reach past their line.
constexpr qreal PaintMarginEms = 0.3;
// A characterSpacing of 5 thus becomes 0.05 of the font size.
constexpr qreal EmsPerSpacingUnit = 0.01;

// The marks of Unicode's isolated runs: a run opened by one of the three first ones and closed by the last leaves
// the direction of the text around it to the rest.
constexpr char16_t FirstStrongIsolate = u'\u2068';
constexpr char16_t PopDirectionalIsolate = u'\u2069';

bool IsRightToLeftLetter(QChar letter) {
  return (letter >= u'\u0590' && letter <= u'\u08FF') || (letter >= u'\uFB1D' && letter <= u'\uFEFC');
}

bool OpensIsolate(QChar unit) {
  return unit >= u'\u2066' && unit <= FirstStrongIsolate;
}

/// Where the isolated run that opens at `start` ends: at its closing mark, or at the end of the text.
qsizetype EndOfIsolate(QStringView text, qsizetype start) {
  // The unit at `start` opens a run, so the depth is 1 before a closing mark can be met, and
  // nested runs have to close before the outer one does.
  int depth = 0;
  for (qsizetype index = start; index < text.size(); ++index) {
    if (OpensIsolate(text[index])) ++depth;
    if (text[index] == PopDirectionalIsolate && --depth == 0) return index;
  }
  return text.size();
}

/// The direction of the first letter outside isolated runs, and also outside "<...>" tags when asked to.
std::optional<bool> FirstLetterIsRightToLeft(QStringView text, bool skipTags) {
  // A "<" counts as the start of a tag only if a ">" comes later. This also guarantees that the
  // search for the tag's end finds one; in "3 < x" the sign is passed over and the x is found.
  const qsizetype lastTagEnd = skipTags ? text.lastIndexOf(u'>') : -1;
  for (qsizetype index = 0; index < text.size(); ++index) {
    if (text[index] == u'<' && index < lastTagEnd) {
      index = text.indexOf(u'>', index);
    } else if (OpensIsolate(text[index])) {
      index = EndOfIsolate(text, index);
    } else if (text[index].isLetter()) {
      return IsRightToLeftLetter(text[index]);
    }
  }
  return std::nullopt;
}

QStringList FontStack(const QString& style) {
  // The default fonts serve both an empty style and a style for which nothing is resolved.
  const auto stack = style.isEmpty() ? QStringList() : GameLocalization::ResolveFont(style);
  return stack.isEmpty() ? QStringList{u"Noto Sans"_s, u"Noto Sans Arabic UI"_s, u"Noto Color Emoji"_s} : stack;
}

}  // namespace

/// Everything that the image shows, by value, so that it can be painted on a painter's thread: the block is laid out
/// again there from the same shape and box, into the same size.
struct CustomText::Painting {
  TextShape Shape;
  QSizeF Box;
  qreal LeastShare;
  QString Ending;
  TextInk Ink;
  QRectF Area;
  QSize Pixels;
  qreal Margin;
  bool Grayscale;
  QString Key;

  [[nodiscard]] TextBlock Fitted() const { return TextBlock::Fitted(Shape, Box, LeastShare, Ending); }

  [[nodiscard]] QImage Paint(const TextBlock& block) const {
    QImage painted = raster::Blank(Pixels);
    QPainter painter(&painted);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Scaling comes before the shift, so that the margin is in the item's units like the area. The
    // block's corner then lies one margin inside the image.
    painter.scale(painted.width() / Area.width(), painted.height() / Area.height());
    painter.translate(Margin, Margin);
    block.Paint(painter, Ink);
    // The painter must let go of the image before its pixels are changed below.
    painter.end();
    if (Grayscale) raster::Desaturate(painted);
    return painted;
  }
};

CustomText::CustomText(QQuickItem* parent) : CommonUIBehaviour(parent) {
  raster::RepaintOnChange(*this, staticMetaObject, "Repaint()");
  raster::ConnectOwnProperties(*this, staticMetaObject, "Measure()");
  // These two colours change only the ink, so they must not throw away the fitted layout. The
  // disconnecting has to follow the connecting above, and Repaint stays connected.
  for (const auto inkOnly : {&CustomText::colorChanged, &CustomText::bottomColorChanged}) {
    disconnect(this, QMetaMethod::fromSignal(inkOnly), this,
               staticMetaObject.method(staticMetaObject.indexOfSlot("Measure()")));
  }
  GameLocalization::LanguageChanged().Subscribe(this, [this](auto) { OnLanguageChanged(); });
}

bool CustomText::IsRtlText(QStringView text) {
  return FirstLetterIsRightToLeft(text, true).value_or(GameLocalization::IsRtl());
}

QString CustomText::Isolated(const QString& run) {
  QString inside = run;
  // Marks of its own would close the run early and hand the rest of the name to the sentence.
  inside.removeIf([](QChar unit) { return OpensIsolate(unit) || unit == PopDirectionalIsolate; });
  return FirstStrongIsolate + inside + PopDirectionalIsolate;
}

// The text is drawn exactly as written, so a "<...>" in it is part of what is read: the reading order is set by the
// first letter of all of it. Only the alignment looks past such tags.
bool CustomText::ReadsRightToLeft() const {
  if (_forceRightToLeft) return true;
  return FirstLetterIsRightToLeft(_text, false).value_or(GameLocalization::IsRtl());
}

QString CustomText::DisplayText() const {
  return LocalizedDigitModifier::Apply(_text, GameLocalization::CurrentLanguage() == localization::LanguageCode::Fa);
}

void CustomText::SetText(const FormatArg& value) {
  // The key is cleared first, so that the value is the last text shown and a later language change
  // finds no key to refresh.
  SetTextByKey({});
  Show(value.ToString());
}

void CustomText::SetTextByKey(const QString& key) {
  // Compared before SetKey, since Key() reads the setter that is about to change.
  const bool changed = key != Key();
  _keySetter.SetKey(key);
  if (changed) Q_EMIT keyChanged();
}

void CustomText::SetTextWithValue(const QString& format, const FormatArgs& values) {
  SetText(TryFormatWith(format, values).value_or(format));
}

// The translation is looked up once and stored as plain text without its key, so after a language
// change it stays until the caller sets it again.
void CustomText::SetTextWithValueByKey(const QString& key, const FormatArgs& values) {
  SetTextWithValue(GameLocalization::Translate(key), values);
}

void CustomText::Show(const QString& text) {
  if (text == _text) return;
  _text = text;
  Q_EMIT textChanged();
}

// Measure and Repaint are called outright because a text without a key stays the same and emits no
// signal, while its fonts, digits and direction may differ in the new language.
void CustomText::OnLanguageChanged() {
  _keySetter.Refresh();
  Measure();
  Repaint();
}

// update() leads to updatePaintNode and polish() to updatePolish, which Qt runs first in a frame.
void CustomText::Repaint() {
  update();
  polish();
}

Qt::Alignment CustomText::EffectiveAlignment() const {
  const auto side = [](bool right) { return right ? Qt::AlignRight : Qt::AlignLeft; };
  switch (_align) {
    case Left:
    case Right:
      // With autoReverseAlignment on, Left and Right come out the same: right for a right-to-left
      // text, otherwise left. forceRightToLeft has no say here, unlike in Begin and End.
      return side(_autoReverseAlignment ? IsRtlText(_text) : _align == Right);
    case Begin:
      return side(IsRightToLeft());
    case End:
      // With autoReverseAlignment on this is the same side as Begin, with it off the opposite one.
      return side(IsRightToLeft() == _autoReverseAlignment);
    case Leading:
      return side(GameLocalization::IsRtl());
    case Trailing:
      return side(!GameLocalization::IsRtl());
    case Center:
      break;
  }
  return Qt::AlignHCenter;
}

bool CustomText::Overflows() const {
  return _overflowMode == Shrink && IsCut();
}

bool CustomText::IsCut() const {
  return !_text.isEmpty() && Fitted().IsCut();
}

QFont CustomText::Font() const {
  QFont font;
  font.setFamilies(FontStack(_localizationFontStyle));
  // Qt accepts only pixel sizes above zero.
  font.setPixelSize(std::max(1, _size));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setBold(IsBold() && font.families().value(0) != core::Settings::Current().boldExemptFontFamily);
  font.setItalic((_fontStyleFlags & Italic) != 0);
  font.setUnderline((_fontStyleFlags & Underline) != 0);
  font.setStrikeOut((_fontStyleFlags & StrikeThrough) != 0);
  // Each call replaces the one before, so of several case flags the last one tested wins: 8 + 16
  // gives upper case.
  if (_fontStyleFlags & LowerCase) font.setCapitalization(QFont::AllLowercase);
  if (_fontStyleFlags & UpperCase) font.setCapitalization(QFont::AllUppercase);
  if (_fontStyleFlags & SmallCaps) font.setCapitalization(QFont::SmallCaps);
  return font;
}

TextShape CustomText::Shape() const {
  const QFont font = Font();
  const QString& numerals = core::Settings::Current().numeralsFontFamily;
  return {.Text = DisplayText(),
          .Font = font,
          .NumeralsFamily = font.families().contains(numerals) ? numerals : QString(),
          .RightToLeft = ReadsRightToLeft(),
          .Wrap = _wrap,
          .Alignment = EffectiveAlignment(),
          .LetterSpacing = _characterSpacing * EmsPerSpacingUnit,
          .WordSpacing = _wordSpacing * EmsPerSpacingUnit,
          .LineSpacing = _lineSpacing * EmsPerSpacingUnit,
          .ParagraphSpacing = _paragraphSpacing * EmsPerSpacingUnit};
}

TextInk CustomText::Ink() const {
  // The effect brings its own outline and shadow, and the two properties for them are ignored
  // while it is on.
  if (_useLeaderboardMaterialEffect) return {_color, _bottomColor, QColor(84, 50, 27), QColor(36, 16, 3, 100)};
  return {_color, _bottomColor, _outlineColor, _shadowColor};
}

qreal CustomText::LeastShare() const {
  return _overflowMode == Shrink ? LeastShrunkShare : LeastShareBeforeCut;
}

QString CustomText::Ending() const {
  // Shrink gets the ellipsis too, for a text that does not fit even at its least share.
  return _overflowMode == Truncate ? QString() : u"…"_s;
}

// Laid out on first use and kept until Measure or a new size resets it. The reference is valid
// only until then, so don't hold it across a change.
const TextBlock& CustomText::Fitted() const {
  if (!_fitted) _fitted = TextBlock::Fitted(Shape(), size(), LeastShare(), Ending());
  return *_fitted;
}

void CustomText::Measure() {
  // Dropped before the early returns, so that no path leaves an outdated layout behind.
  _fitted.reset();
  if (!isComponentComplete()) return;
  if (_text.isEmpty()) return setImplicitSize(0, 0);
  const TextShape shape = Shape();
  const QSizeF natural = TextBlock(shape, 0).Size();
  setImplicitWidth(std::ceil(natural.width()));
  // Without a width of its own the item takes the implicit width just set, so that has to happen
  // first. A natural width of 300.2 gives 301, which does not wrap; a set width of 200 does, and
  // the height then comes from a layout at 200.
  const bool wraps = _wrap && width() < natural.width();
  setImplicitHeight(std::ceil(wraps ? TextBlock(shape, width()).Size().height() : natural.height()));
}

void CustomText::componentComplete() {
  // The base call marks the item as complete; before it, Measure would return early.
  CommonUIBehaviour::componentComplete();
  Measure();
}

void CustomText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  CommonUIBehaviour::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) _fitted.reset();
  // Measure can come back here through setImplicitWidth. The nested call finds the same natural
  // width, so it goes no deeper.
  if (_wrap && newGeometry.width() != oldGeometry.width()) Measure();
}

std::optional<CustomText::Painting> CustomText::CurrentPainting() const {
  if (!isVisible() || _text.isEmpty() || size().isEmpty()) return std::nullopt;
  const TextBlock& block = Fitted();
  const QSizeF spare = size() - block.Size();
  const Qt::Alignment side = EffectiveAlignment();
  // In a box 200 wide, a block of 120 starts at 0, 80 or 40 for left, right and centre. By glyphs,
  // a height of 50 and an ink centre at 20 give a top of 5.
  const QPointF corner(side == Qt::AlignLeft    ? 0
                       : side == Qt::AlignRight ? spare.width()
                                                : spare.width() / 2,
                       _centerVerticallyByGlyphs ? height() / 2 - block.InkBounds().center().y() : spare.height() / 2);
  const qreal margin = PaintMarginEms * block.FontSize();
  // The area reaches past the item on all sides: by 12 for a fitted font size of 40.
  const QRectF area = QRectF(corner, block.Size()).adjusted(-margin, -margin, margin, margin);
  const QSize pixels = raster::PixelSize(*this, area.size());
  return Painting{.Shape = Shape(),
                  .Box = size(),
                  .LeastShare = LeastShare(),
                  .Ending = Ending(),
                  .Ink = Ink(),
                  .Area = area,
                  .Pixels = pixels,
                  .Margin = margin,
                  .Grayscale = _grayscale,
                  .Key = PaintedKey(area, pixels)};
}

void CustomText::updatePolish() {
  if (auto painting = CurrentPainting()) {
    // Copied beforehand, because the painting is moved into the lambda within the next statement.
    QString key = painting->Key;
    raster::PaintAhead(
        *this, key, [painting = *std::move(painting)] { return painting.Paint(painting.Fitted()); },
        raster::PaintingThreads::Texts);
  }
}

QSGNode* CustomText::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  const auto painting = CurrentPainting();
  if (!painting) return raster::Show(*this, node, {}, {});
  // Qt holds the GUI thread while this runs, so the item's own cached layout can be used here
  // instead of a new one.
  const QImage image = raster::Cached(painting->Key, [&] { return painting->Paint(Fitted()); });
  return raster::Show(*this, node, image, painting->Area);
}

// Whatever alters the image has to be part of the key, or an image painted for other settings
// would be shown. A new field of the shape or ink therefore belongs here too. The overflow mode
// stands for both the least share and the ending, which follow from it.
QString CustomText::PaintedKey(const QRectF& area, QSize pixels) const {
  const TextShape shape = Shape();
  const TextInk ink = Ink();
  // An unset colour has a mark of its own, so that it is not taken for a set one.
  const auto colour = [](QColor color) { return color.isValid() ? color.name(QColor::HexArgb) : u"-"_s; };
  QString key = u"text %1x%2 %3,%4 %5x%6 %7x%8 %9"_s.arg(pixels.width())
                    .arg(pixels.height())
                    .arg(area.x())
                    .arg(area.y())
                    .arg(area.width())
                    .arg(area.height())
                    .arg(width())
                    .arg(height())
                    .arg(_overflowMode);
  key += u" %1 %2 %3 %4"_s.arg(shape.Font.toString(), shape.Font.families().join(u','), shape.NumeralsFamily)
             .arg(int(shape.Alignment));
  key += u" %1%2%3 %4 %5 %6 %7"_s.arg(shape.RightToLeft)
             .arg(shape.Wrap)
             .arg(_grayscale)
             .arg(shape.LetterSpacing)
             .arg(shape.WordSpacing)
             .arg(shape.LineSpacing)
             .arg(shape.ParagraphSpacing);
  key += u" %1 %2 %3 %4 "_s.arg(colour(ink.Color), colour(ink.BottomColor), colour(ink.OutlineColor),
                                colour(ink.ShadowColor));
  // Appended last and not passed through arg(), so spaces or a "%1" in the text cannot disturb the
  // other fields.
  return key + shape.Text;
}

}  // namespace zelmora::ui
