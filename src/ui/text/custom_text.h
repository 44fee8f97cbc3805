#pragma once

#include <optional>

#include <QColor>

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/text/format.h"
#include "ui/text/localized_text_setter.h"
#include "ui/text/text_block.h"

namespace zelmora::ui {

/// The text widget of every screen. It shows plain text in the language's fonts and digits, takes its direction from
/// its content, is centred vertically, and shrinks to fit its box. Without a size it is as large as its text.
class CustomText : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text WRITE Show NOTIFY textChanged)
  /// Shows this key's translation, in whatever language is current.
  Q_PROPERTY(QString key READ Key WRITE SetTextByKey NOTIFY keyChanged)
  /// The text did not fit even when shrunk, and no cut was asked for.
  Q_PROPERTY(bool overflows READ Overflows)
  Q_PROPERTY(int size MEMBER _size NOTIFY sizeChanged)
  Q_PROPERTY(bool bold MEMBER _bold NOTIFY boldChanged)
  Q_PROPERTY(bool wrap MEMBER _wrap NOTIFY wrapChanged)
  Q_PROPERTY(Align align MEMBER _align NOTIFY alignChanged)
  /// For what players write: `Ellipsis` and `Truncate` shrink a little and then cut the text.
  Q_PROPERTY(Overflow overflowMode MEMBER _overflowMode NOTIFY overflowModeChanged)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
  /// When set, the text shades from `color` at its top to this.
  Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY bottomColorChanged)
  Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY outlineColorChanged)
  Q_PROPERTY(QColor shadowColor MEMBER _shadowColor NOTIFY shadowColorChanged)
  Q_PROPERTY(bool grayscale MEMBER _grayscale NOTIFY grayscaleChanged)
  /// The dark outline and drop shadow of the leaderboards' texts.
  Q_PROPERTY(
      bool useLeaderboardMaterialEffect MEMBER _useLeaderboardMaterialEffect NOTIFY useLeaderboardMaterialEffectChanged)
  /// Lets `Left` and `Right` follow the direction of the text.
  Q_PROPERTY(bool autoReverseAlignment MEMBER _autoReverseAlignment NOTIFY autoReverseAlignmentChanged)
  Q_PROPERTY(bool forceRightToLeft MEMBER _forceRightToLeft NOTIFY forceRightToLeftChanged)
  /// Centres what the glyphs cover, and not their line.
  Q_PROPERTY(bool centerVerticallyByGlyphs MEMBER _centerVerticallyByGlyphs NOTIFY centerVerticallyByGlyphsChanged)
  /// The name of a font style of the language settings; empty keeps the default fonts.
  Q_PROPERTY(QString localizationFontStyle MEMBER _localizationFontStyle NOTIFY localizationFontStyleChanged)
  /// Any of `FontStyle`.
  Q_PROPERTY(int fontStyleFlags MEMBER _fontStyleFlags NOTIFY fontStyleFlagsChanged)
  /// Spacings in hundredths of the font size.
  Q_PROPERTY(qreal characterSpacing MEMBER _characterSpacing NOTIFY characterSpacingChanged)
  Q_PROPERTY(qreal wordSpacing MEMBER _wordSpacing NOTIFY wordSpacingChanged)
  Q_PROPERTY(qreal lineSpacing MEMBER _lineSpacing NOTIFY lineSpacingChanged)
  Q_PROPERTY(qreal paragraphSpacing MEMBER _paragraphSpacing NOTIFY paragraphSpacingChanged)

 public:
  /// `Begin` and `End` follow the direction of the text, `Leading` and `Trailing` that of the language.
  enum Align { Center, Left, Right, Begin, End, Leading, Trailing };
  Q_ENUM(Align)
  enum Overflow { Shrink = 0, Ellipsis = 1, Truncate = 3 };
  Q_ENUM(Overflow)
  enum FontStyle {
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    StrikeThrough = 64
  };
  Q_ENUM(FontStyle)

  explicit CustomText(QQuickItem* parent = nullptr);

  /// Whether the first letter outside of <tags> and isolated runs is of a right-to-left script; without a letter,
  /// whether the language is.
  [[nodiscard]] static bool IsRtlText(QStringView text);
  /// A player's name or other run of their own set into a sentence of the game: it keeps its own direction, and the
  /// sentence takes its direction from its own words, so that "Tavoos576" at the start of a Persian sentence does
  /// not turn the sentence left to right, nor a Persian name an English one.
  [[nodiscard]] static QString Isolated(const QString& run);

  [[nodiscard]] QString Text() const { return _text; }
  /// The text with the digits that it is shown with.
  [[nodiscard]] QString DisplayText() const;
  [[nodiscard]] QString Key() const { return _keySetter.Key(); }

  /// Shows a text or a number as it is.
  void SetText(const FormatArg& value);
  void SetTextByKey(const QString& key);
  /// A format that does not suit its values is shown unfilled.
  void SetTextWithValue(const QString& format, const FormatArgs& values);
  void SetTextWithValue(const QString& format, const FormatArg& value) { SetTextWithValue(format, FormatArgs{value}); }
  void SetTextWithValueByKey(const QString& key, const FormatArgs& values);
  void SetTextWithValueByKey(const QString& key, const FormatArg& value) {
    SetTextWithValueByKey(key, FormatArgs{value});
  }

  void SetColor(QColor color) { setProperty("color", color); }
  void SetLocalizationFontStyle(const QString& styleName) { setProperty("localizationFontStyle", styleName); }
  void SetGrayscale(bool active) { setProperty("grayscale", active); }
  [[nodiscard]] bool IsGrayscale() const { return _grayscale; }
  [[nodiscard]] bool IsBold() const { return _bold || (_fontStyleFlags & Bold) != 0; }

  /// Whether the text is laid out from right to left.
  [[nodiscard]] bool ReadsRightToLeft() const;
  /// The side of the box that the text keeps to.
  [[nodiscard]] Qt::Alignment EffectiveAlignment() const;
  /// The font size after shrinking.
  [[nodiscard]] int FittedSize() const { return Fitted().FontSize(); }
  [[nodiscard]] bool Overflows() const;
  /// Part of the text was left out, or ended in an ellipsis, to fit the box.
  [[nodiscard]] bool IsCut() const;

 Q_SIGNALS:
  void textChanged();
  void keyChanged();
  void sizeChanged();
  void boldChanged();
  void wrapChanged();
  void alignChanged();
  void overflowModeChanged();
  void colorChanged();
  void bottomColorChanged();
  void outlineColorChanged();
  void shadowColorChanged();
  void grayscaleChanged();
  void useLeaderboardMaterialEffectChanged();
  void autoReverseAlignmentChanged();
  void forceRightToLeftChanged();
  void centerVerticallyByGlyphsChanged();
  void localizationFontStyleChanged();
  void fontStyleFlagsChanged();
  void characterSpacingChanged();
  void wordSpacingChanged();
  void lineSpacingChanged();
  void paragraphSpacingChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  /// Starts painting the image on the thread that paints texts, so that the texts of a frame are painted beside its
  /// pictures rather than in its synchronisation.
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

 private Q_SLOTS:
  void Measure();
  void Repaint();

 private:
  struct Painting;
  /// What the image to show depends on; nothing when the text shows nothing.
  [[nodiscard]] std::optional<Painting> CurrentPainting() const;
  void Show(const QString& text);
  void OnLanguageChanged();
  [[nodiscard]] bool IsRightToLeft() const { return _forceRightToLeft || IsRtlText(_text); }
  [[nodiscard]] QFont Font() const;
  [[nodiscard]] TextShape Shape() const;
  [[nodiscard]] TextInk Ink() const;
  [[nodiscard]] qreal LeastShare() const;
  /// What takes the place of a cut end.
  [[nodiscard]] QString Ending() const;
  [[nodiscard]] const TextBlock& Fitted() const;
  /// Names everything that the painted image shows, for the cache of painted images.
  [[nodiscard]] QString PaintedKey(const QRectF& area, QSize pixels) const;

  QString _text;
  LocalizedTextSetter _keySetter{std::bind_front(&CustomText::Show, this)};
  mutable std::optional<TextBlock> _fitted;
  int _size = 42;
  bool _bold = true;
  bool _wrap = false;
  Align _align = Center;
  Overflow _overflowMode = Shrink;
  QColor _color{0xFF, 0xF8, 0xE7};
  QColor _bottomColor;
  QColor _outlineColor = Qt::transparent;
  QColor _shadowColor = Qt::transparent;
  bool _grayscale = false;
  bool _useLeaderboardMaterialEffect = false;
  bool _autoReverseAlignment = true;
  bool _forceRightToLeft = false;
  bool _centerVerticallyByGlyphs = false;
  QString _localizationFontStyle = u"Main"_s;
  int _fontStyleFlags = 0;
  qreal _characterSpacing = 0;
  qreal _wordSpacing = 0;
  qreal _lineSpacing = 0;
  qreal _paragraphSpacing = 0;
};

}  // namespace zelmora::ui
