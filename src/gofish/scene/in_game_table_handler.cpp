/*
 * Picks the table picture that the room's view options name, or the default one, and works out the
 * frame it is drawn in. `Init` measures the pictures once, and each change of size only refits
 * them.
 */
#include "gofish/scene/in_game_table_handler.h"

#include <algorithm>

#include "session/catalogues/sub_category_view_data.h"

namespace zelmora::gofish {

QRectF FitTablePicture(const PictureContent& picture, const PictureContent& reference, QSizeF area) {
  // Empty content has a side of zero or less, which the scales below would divide by.
  if (picture.Content.isEmpty() || reference.Content.isEmpty()) return {};
  const auto fillingScale = [area](const QRectF& content) {
    return std::min(area.width() / content.width(), area.height() / content.height());
  };
  // In an area of 400 by 200, content of 100 by 50 could fill at 4, but reference content of 200
  // by 100 in a picture of the same height fills at 2, so 2 is taken.
  const double scale = std::min(fillingScale(picture.Content),
                                fillingScale(reference.Content) * reference.Size.height() / picture.Size.height());
  return {QRectF({}, area).center() - picture.Content.center() * scale, picture.Size * scale};
}

void InGameTableHandler::Init(core::SceneManager& scenes) {
  const QString defaultKey = u"default"_s;
  const session::SubCategoryViewData pictures;
  const auto& handOver = scenes.SceneChangeDataContainer().MainMenuToGameSceneData;
  const auto options = handOver ? handOver->SelectedRoomDto.view_options_object : std::nullopt;

  SetImage(pictures.GetTableImage(options ? options->TableIconId : defaultKey));
  const QString defaultImage = pictures.GetTableImage(defaultKey);
  _picture = PictureContent::Of(Image());
  // Without a default image the picture is its own reference, and the limit then equals its own
  // filling scale.
  _reference = defaultImage.isEmpty() ? _picture : PictureContent::Of(defaultImage);
  Fit();
}

void InGameTableHandler::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  Component::geometryChange(newGeometry, oldGeometry);
  Fit();
}

}  // namespace zelmora::gofish
