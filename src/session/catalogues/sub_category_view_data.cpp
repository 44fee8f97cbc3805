/*
 * Turns server keys into picture names, giving a composed name only if its drawing exists. An
 * empty result is what lets PictureOf move on to its next candidate.
 */
#include "session/catalogues/sub_category_view_data.h"

#include "platform/art/picture.h"

namespace zelmora::session {
namespace {

QString RoomPictureOrNone(const QString& name) {
  return Picture::Exists(name) ? name : QString();
}

}  // namespace

QString SubCategoryViewData::GetSubCategoryImage(const QString& key) const {
  return RoomPictureOrNone(u"rooms/"_s + key);
}

QString SubCategoryViewData::PictureOf(const records::RoomsDTO& room) const {
  // The room's own name wins over its SubCategoryId; the teahouse view serves when neither has a
  // drawing.
  for (const QString& key : {room.name, room.view_options_object.value_or(records::RoomViewOptions()).SubCategoryId}) {
    if (QString picture = GetSubCategoryImage(key); !picture.isEmpty()) return picture;
  }
  return u"rooms/teahouse"_s;
}

QString SubCategoryViewData::GetTableImage(const QString& key) const {
  if (key == u"default") return u"tables/table_0"_s;
  // The folder also holds trump symbols, so without the prefix test a key such as "trump_5" would
  // pass as a carpet.
  return key.startsWith(u"table_") ? RoomPictureOrNone(u"tables/"_s + key) : QString();
}

QString SubCategoryViewData::GetBackGroundImage(const QString& key) const {
  return key.startsWith(u"background_") ? RoomPictureOrNone(u"tables/"_s + key) : QString();
}

}  // namespace zelmora::session
