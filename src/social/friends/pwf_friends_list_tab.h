#pragma once

#include <QQuickItem>

#include "social/page/pwf_tab.h"

namespace zelmora::social {

/// The tab that lists the friends, adds one through the search and removes those marked in the modify mode.
class PwfFriendsListTab : public PwfTab {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::social::PwfFriendsListView, friendsList)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, addFriendButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, modifyButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, confirmButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, cancelButton)
  ZELMORA_PROPERTY(bool, modifying, Modifying)

 public:
  void Show() override;

 private:
  void Awake() override;
  void HandleModifyMode(bool on);
  Task<> UpdateFriends();
  void AddNewFriendsToList();
  Task<> OnConfirmModifyClicked();
  /// None when the blocker was cancelled.
  Task<std::optional<bool>> RemoveSelected(CancellationToken cancel);
};

}  // namespace zelmora::social
