#pragma once

#include <optional>

#include <QString>

#include "records/friends.h"

namespace zelmora::social {

/// A friend, or a player who was searched for, as a row shows them.
struct FriendViewModel {
  [[nodiscard]] static FriendViewModel CreateFriendModel(const records::UserFriendsListVM& entry);
  [[nodiscard]] static FriendViewModel CreateFriendModel(const records::UserFriendsSearchVM& found);

  QString UserId;
  QString Name;
  /// None shows the default avatar.
  std::optional<int> AvatarId;
  int Trophy = 0;
  QString XpLevel;
  bool IsAlreadyFriend = false;
};

/// The name, or "Guest_" and the id for a player who has none.
[[nodiscard]] QString DisplayName(const QString& name, const QString& userId);

}  // namespace zelmora::social
