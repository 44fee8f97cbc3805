#pragma once

#include <optional>

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zelmora::platform {

/// Shows one drawing of the game's art, rasterised at the size it has on the screen. Its implicit size is the
/// drawing's own.
class Picture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  /// The drawing's name: "common/coin" is `art/common/coin.svg`. Empty shows nothing.
  Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
  /// Multiplies the drawing, so a white glyph takes this colour.
  Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
  /// Shows only the silhouette, in `color`.
  Q_PROPERTY(bool flat MEMBER _flat NOTIFY flatChanged)
  Q_PROPERTY(bool grayscale MEMBER _grayscale NOTIFY grayscaleChanged)
  /// Flips the drawing left to right.
  Q_PROPERTY(bool mirrored MEMBER _mirrored NOTIFY mirroredChanged)
  Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY fillModeChanged)
  /// The width of one repetition under `Tile`.
  Q_PROPERTY(qreal tileSize MEMBER _tileSize NOTIFY tileSizeChanged)
  /// The share that shows, swept clockwise from twelve o'clock; a negative share sweeps the other way.
  Q_PROPERTY(qreal fillAmount MEMBER _fillAmount NOTIFY fillAmountChanged)
  /// Extra density for a picture that rests enlarged by a scale.
  Q_PROPERTY(qreal detail MEMBER _detail NOTIFY detailChanged)

 public:
  enum FillMode { Fit, Fill, Stretch, Tile };
  Q_ENUM(FillMode)

  explicit Picture(QQuickItem* parent = nullptr);

  /// Whether the art holds a drawing of that name; for names that come from a server.
  [[nodiscard]] static bool Exists(const QString& source);

  [[nodiscard]] QString Source() const { return _source; }
  void SetSource(const QString& source);
  [[nodiscard]] QColor Color() const { return _color; }
  void SetColor(QColor color) { setProperty("color", color); }
  [[nodiscard]] qreal FillAmount() const { return _fillAmount; }
  void SetFillAmount(qreal amount) { setProperty("fillAmount", amount); }

 Q_SIGNALS:
  void sourceChanged();
  void colorChanged();
  void flatChanged();
  void grayscaleChanged();
  void mirroredChanged();
  void fillModeChanged();
  void tileSizeChanged();
  void fillAmountChanged();
  void detailChanged();

 protected:
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

 private:
  struct Look;

  Q_SLOT void Repaint();
  /// What the image to show depends on; nothing when the picture shows nothing.
  [[nodiscard]] std::optional<Look> CurrentLook() const;
  [[nodiscard]] QRectF PaintedArea() const;

  QString _source;
  QSizeF _naturalSize;
  QColor _color = Qt::white;
  bool _flat = false;
  bool _grayscale = false;
  bool _mirrored = false;
  FillMode _fillMode = Fit;
  qreal _tileSize = 180;
  qreal _fillAmount = 1;
  qreal _detail = 1;
  /// Whether the node shows a tile repeated.
  bool _showsTiles = false;
};

}  // namespace zelmora::platform
