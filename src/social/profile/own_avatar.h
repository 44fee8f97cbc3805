#pragma once

#include "session/store/init_data_store.h"
#include "social/friends/friend_view_model.h"
#include "ui/avatars/avatar_view.h"

namespace zelmora::social {

/// Shows the signed-in player. The profile has a place of its own for the level, so the view is given none.
inline void ShowOwnAvatar(ui::AvatarView& view, const session::InitDataStore& initData) {
  const auto user = initData.User();
  view.Init(user->EquiptedItems.avatar, DisplayName(user->name, user->user_id), u"0"_s,
            initData.GetCurrentLeagueIndex());
}

}  // namespace zelmora::social
