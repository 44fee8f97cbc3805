#pragma once

#include <optional>

#include <QString>

#include "session/catalogues/picture_catalogues.h"

namespace zelmora::ui {

/// Finds the picture of an avatar. Whatever is unknown gets the default picture.
class AvatarFactory {
 public:
  [[nodiscard]] int AvatarCount() const { return _avatarContainer.AvatarsCount(); }
  /// By the id of a catalogue item.
  [[nodiscard]] QString GetAvatarById(std::optional<int> id) const;
  [[nodiscard]] QString GetAvatarByIconId(const QString& key) const { return _avatarContainer.GetAvatar(key).Icon; }
  [[nodiscard]] QString GetRandomAvatar() const { return _avatarContainer.GetRandomAvatare().Icon; }
  [[nodiscard]] QString GetDefaultSprite() const { return _avatarContainer.DefaultAvatar().Icon; }

 private:
  session::AvatarContainer _avatarContainer;
};

using IAvatarFactory = AvatarFactory;

}  // namespace zelmora::ui
