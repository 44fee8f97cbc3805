#pragma once

#include <QQuickItem>

#include "social/page/pwf_tab.h"
#include "social/rooms/pwf_start_button.h"
#include "social/rooms/room_condition_view.h"

namespace zelmora::social {

/// The tab that sets up a private room: whom to invite, and how many rounds to play.
class PwfCreateRoomTab : public PwfTab {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::social::PwfFriendsListView, friendsList)
  ZELMORA_REFERENCE(zelmora::social::RoomConditionView, roomCondition)
  ZELMORA_REFERENCE(zelmora::social::PwfStartButton, startButton)

 public:
  void Show() override;

 private:
  void Awake() override;
  Task<> UpdateFriends();
  void SelectedFriendItemsChanged(const QString& friendUserId);
  void StartButtonClicked();
};

}  // namespace zelmora::social
