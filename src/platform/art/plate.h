#pragma once

#include <optional>
#include <utility>

#include <QColor>
#include <QPainterPath>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zelmora::platform {

/// A painted shape of any size with a gradient, a rim and depth: what panels, buttons and badges are made of.
/// Unlike `Rectangle` it has clean edges on the scaled canvas under every renderer.
class Plate : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Shape shape MEMBER _shape NOTIFY shapeChanged)
  /// The corner radius; for `Cartouche` the length of its pointed ends.
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY radiusChanged)
  /// The fill at the top, and at the bottom too unless `bottomColor` is set.
  Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
  Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY bottomColorChanged)
  Q_PROPERTY(qreal borderWidth MEMBER _borderWidth NOTIFY borderWidthChanged)
  Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY borderColorChanged)
  Q_PROPERTY(QColor borderBottomColor MEMBER _borderBottomColor NOTIFY borderBottomColorChanged)
  /// The height of the darker edge that shows under the face, within the item.
  Q_PROPERTY(qreal lip MEMBER _lip NOTIFY lipChanged)
  Q_PROPERTY(QColor lipColor MEMBER _lipColor NOTIFY lipColorChanged)
  /// The strength of the highlight on the upper half, 0 to 1.
  Q_PROPERTY(qreal gloss MEMBER _gloss NOTIFY glossChanged)
  /// The depth of the shadow that the rim throws inward, which makes the plate look sunk.
  Q_PROPERTY(qreal inset MEMBER _inset NOTIFY insetChanged)
  /// How far the soft drop shadow reaches outside the item.
  Q_PROPERTY(qreal shadow MEMBER _shadow NOTIFY shadowChanged)
  Q_PROPERTY(QColor shadowColor MEMBER _shadowColor NOTIFY shadowColorChanged)

 public:
  enum Shape { Rounded, Arch, Star, Cartouche };
  Q_ENUM(Shape)

  explicit Plate(QQuickItem* parent = nullptr);

  /// The inside of the rim, in the plate's own units: where what lies on the plate shows within it.
  [[nodiscard]] QPainterPath Face() const;

 Q_SIGNALS:
  void shapeChanged();
  void radiusChanged();
  void colorChanged();
  void bottomColorChanged();
  void borderWidthChanged();
  void borderColorChanged();
  void borderBottomColorChanged();
  void lipChanged();
  void lipColorChanged();
  void glossChanged();
  void insetChanged();
  void shadowChanged();
  void shadowColorChanged();

 protected:
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

 private:
  class Look;
  /// Where the image goes and how much of it is painted.
  struct Layout {
    QRectF Area;
    qreal PixelsPerUnit = 1;
    /// The plate's own box within the painted image, which leaves out the dropped middle.
    QRectF Box;
    QSize Painted;
    std::pair<int, int> Alike;
    QString Key;
  };

  Q_SLOT void Repaint();
  /// Nothing when the plate shows nothing.
  [[nodiscard]] std::optional<Layout> Planned() const;
  /// How far from either side the plate's columns begin to be alike; negative for a shape whose middle is not even.
  [[nodiscard]] qreal EvenFrom() const;
  [[nodiscard]] QString CacheKey(QSize pixels, QSizeF size) const;

  Shape _shape = Rounded;
  qreal _radius = 0;
  QColor _color = Qt::transparent;
  QColor _bottomColor;
  qreal _borderWidth = 0;
  QColor _borderColor = Qt::transparent;
  QColor _borderBottomColor;
  qreal _lip = 0;
  QColor _lipColor = Qt::black;
  qreal _gloss = 0;
  qreal _inset = 0;
  qreal _shadow = 0;
  QColor _shadowColor{2, 4, 20, 150};
};

}  // namespace zelmora::platform
