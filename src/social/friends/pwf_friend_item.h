#pragma once

#include <QQuickItem>

#include "social/friends/friend_view_model.h"
#include "ui/avatars/avatar_view.h"
#include "ui/lists/list_scroll_view.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// What every row of a player shows: avatar, league frame, name, level and trophies.
class PwfFriendItem : public ui::ListScrollView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The list and the search have rows of their own.")
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, trophyText)

 public:
  using ListScrollView::ListScrollView;

  virtual void UpdateView(const FriendViewModel& model);
  [[nodiscard]] const QString& UserId() const { return _userId; }

 private:
  QString _userId;
};

/// A row of the friends list. In the selection mode a tap asks the list to mark or unmark it.
class PwfFriendItemInList : public PwfFriendItem {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, toggle)
  ZELMORA_PROPERTY(bool, selectable, Selectable)
  ZELMORA_PROPERTY(bool, selected, Selected)

 public:
  Event<> OnToggled;

 protected:
  void componentComplete() override;
};

/// The player whom a search found, with the button that adds them.
class PwfFriendItemInSearch : public PwfFriendItem {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, addButton)
  ZELMORA_PROPERTY(bool, alreadyAdded, AlreadyAdded)

 public:
  Event<QString> OnAddRequest;

  void UpdateView(const FriendViewModel& model) override;

 private:
  void Awake() override;
};

}  // namespace zelmora::social
