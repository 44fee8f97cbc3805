#pragma once

#include "core/scenes/scene_manager.h"
#include "platform/art/picture_content.h"
#include "platform/scene/component.h"

namespace zelmora::gofish {

/// Where a table's picture lies in an area: its content is centred and fills the area, but is never drawn larger than
/// that of `reference` would be. Empty when either has no content.
[[nodiscard]] QRectF FitTablePicture(const PictureContent& picture, const PictureContent& reference, QSizeF area);

/// Chooses the room's carpet and fits it into this item.
class InGameTableHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(QString, image, Image)
  ZELMORA_PROPERTY(QRectF, imageFrame, ImageFrame)

 public:
  using Component::Component;

  void Init(core::SceneManager& scenes);

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void Fit() { SetImageFrame(FitTablePicture(_picture, _reference, size())); }

  Injection _injection{this, &InGameTableHandler::Init};
  PictureContent _picture;
  PictureContent _reference;
};

}  // namespace zelmora::gofish
