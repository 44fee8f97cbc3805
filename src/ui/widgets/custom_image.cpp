/*
 * Wraps a child picture that is kept at the widget's size and lends it its own implicit size and
 * change signals. With a list of language images, the matching one is set on completion and again
 * at each change of language.
 */
#include "ui/widgets/custom_image.h"

#include "localization/game_localization.h"

namespace zelmora::ui {

CustomImage::CustomImage(QQuickItem* parent) : CommonUIBehaviour(parent) {
  _picture->setSize({0, 0});
  connect(_picture, &Picture::colorChanged, this, &CustomImage::colorChanged);
  connect(_picture, &Picture::sourceChanged, this, [this] {
    setImplicitSize(_picture->implicitWidth(), _picture->implicitHeight());
    Q_EMIT sourceChanged();
  });
}

void CustomImage::UpdateLocalizedImage() {
  // The order of entries decides: "en" placed before "en-GB" hides the latter. An empty code
  // matches too, so a default belongs last. Without a match the picture stays.
  for (const QVariant& entry : std::as_const(_languageImages)) {
    const QVariantMap members = entry.toMap();
    const CustomImageSprite image{members[u"languageCode"_s].toString(), members[u"sprite"_s].toString()};
    if (localization::GameLocalization::CurrentIsoCode().startsWith(image.LanguageCode)) return SetImage(image.Sprite);
  }
}

void CustomImage::componentComplete() {
  CommonUIBehaviour::componentComplete();
  if (_languageImages.isEmpty()) return;
  UpdateLocalizedImage();
  localization::GameLocalization::LanguageChanged().Subscribe(this, [this](auto) { UpdateLocalizedImage(); });
}

void CustomImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  CommonUIBehaviour::geometryChange(newGeometry, oldGeometry);
  _picture->setSize(newGeometry.size());
}

}  // namespace zelmora::ui
