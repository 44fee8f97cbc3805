/*
 * Turns a catalogue item's id into its icon id, then into a picture.
 */
#include "ui/avatars/avatar_factory.h"

#include "session/store/init_data_store.h"

namespace zelmora::ui {

QString AvatarFactory::GetAvatarById(std::optional<int> id) const {
  return GetAvatarByIconId(session::InitDataStore::GetIconWithId(id));
}

}  // namespace zelmora::ui
