#pragma once

#include <QQuickItem>

#include "records/app_config.h"
#include "social/friends/pwf_friends_list_view.h"
#include "social/rooms/friendly_match_making_show_data.h"
#include "ui/pages/tab_in_page.h"

namespace zelmora::social {

/// What the three tabs of the play-with-friends page share.
class PwfTab : public ui::TabInPage {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  [[nodiscard]] records::ConfigData Config() const;
  /// Fills the list from the server. A failure empties it and tells the player.
  Task<> LoadFriends(PwfFriendsListView* list);
  /// Opens the room's waiting window, or offers the shop when the coins do not cover the entry. The table charges it.
  void EnterRoom(FriendlyMatchMakingShowData room);

 private:
  Task<> FetchFriends(PwfFriendsListView* list, CancellationToken cancel);

  CancellationSource _latestLoad;
};

}  // namespace zelmora::social
