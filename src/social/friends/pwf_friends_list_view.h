#pragma once

#include <vector>

#include <QQuickItem>

#include "social/friends/pwf_friend_item.h"

namespace zelmora::social {

/// The player's friends, highest level first.
class PwfFriendsListView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, friendsItemContainer)
  /// The number of rows; -1 until there has been a list.
  ZELMORA_PROPERTY(int, count, Count, -1)

 public:
  /// Carries the user id of a row that was marked or unmarked.
  Event<QString> OnSelectedItemChanged;

  /// Rows of friends who stay are kept, and a friend who is named twice has one row.
  void UpdateFriends(std::vector<FriendViewModel> models);
  void ClearList() { UpdateFriends({}); }

  void SetSelectionModeActive(bool on);
  [[nodiscard]] bool IsAnyFriendSelected() const { return !GetSelectedFriendsIds().empty(); }
  [[nodiscard]] std::vector<QString> GetSelectedFriendsIds() const;
  void DeselectAllExceptThisFriendId(const QString& userId);

 private:
  PwfFriendItemInList& RowOf(const QString& userId);

  std::vector<PwfFriendItemInList*> _friendItems;
};

}  // namespace zelmora::social
