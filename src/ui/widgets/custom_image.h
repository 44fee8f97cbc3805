#pragma once

#include <QVariantList>

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/art/picture.h"

namespace zelmora::ui {

/// A picture for one language.
struct CustomImageSprite {
  QString LanguageCode;
  QString Sprite;
};

/// The image widget: a `Picture` that code can set, and that can choose its drawing by the language.
class CustomImage : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString source READ Image WRITE SetImage NOTIFY sourceChanged)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
  /// For the rest: `picture.fillMode: Picture.Fill`.
  Q_PROPERTY(zelmora::platform::Picture* picture MEMBER _picture CONSTANT)
  /// Entries of `{ languageCode, sprite }`. The first whose code begins the language's ISO code is shown.
  Q_PROPERTY(QVariantList languageImages MEMBER _languageImages)

 public:
  explicit CustomImage(QQuickItem* parent = nullptr);

  [[nodiscard]] QString Image() const { return _picture->Source(); }
  /// Takes a drawing's name, such as "common/coin".
  void SetImage(const QString& sprite) { _picture->SetSource(sprite); }
  /// The share that shows, swept clockwise from the top.
  void SetFill(qreal rate) { _picture->SetFillAmount(rate); }
  [[nodiscard]] QColor Color() const { return _picture->Color(); }
  void SetColor(QColor color) { _picture->SetColor(color); }
  [[nodiscard]] Picture* ImageComponent() const { return _picture; }

  void UpdateLocalizedImage();

 Q_SIGNALS:
  void sourceChanged();
  void colorChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  Picture* _picture = new Picture(this);
  QVariantList _languageImages;
};

}  // namespace zelmora::ui
