#pragma once

#include <QString>

#include "records/room.h"

namespace zelmora::session {

/// The pictures of the rooms, by the keys that the server sends. A key without a picture gives the empty name.
class SubCategoryViewData {
 public:
  /// The view on a room's card, by the room's `name` or its `SubCategoryId`.
  [[nodiscard]] QString GetSubCategoryImage(const QString& key) const;
  /// The view for a room, which is never empty.
  [[nodiscard]] QString PictureOf(const records::RoomsDTO& room) const;
  /// The carpet, by `TableIconId`.
  [[nodiscard]] QString GetTableImage(const QString& key) const;
  /// What lies around the carpet, by `BackGroundId`.
  [[nodiscard]] QString GetBackGroundImage(const QString& key) const;
};
using ISubCategoryViewData = SubCategoryViewData;

}  // namespace zelmora::session
