#include "social/friends/friend_view_model.h"

#include "table/card/player_card_info_dialog.h"

namespace zelmora::social {

namespace {

FriendViewModel ModelOf(const auto& player, bool isAlreadyFriend) {
  return {.UserId = player.UserId,
          .Name = DisplayName(player.Name, player.UserId),
          .AvatarId = player.AvatarId,
          .Trophy = player.Trophy,
          .XpLevel = table::LevelTitleOf(player.XP),
          .IsAlreadyFriend = isAlreadyFriend};
}

}  // namespace

FriendViewModel FriendViewModel::CreateFriendModel(const records::UserFriendsListVM& entry) {
  return ModelOf(entry, false);
}

FriendViewModel FriendViewModel::CreateFriendModel(const records::UserFriendsSearchVM& found) {
  return ModelOf(found, found.IsAlreadyFriend);
}

QString DisplayName(const QString& name, const QString& userId) {
  return name.isEmpty() ? u"Guest_"_s + userId : name;
}

}  // namespace zelmora::social
