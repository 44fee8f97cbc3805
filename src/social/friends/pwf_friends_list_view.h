#pragma once

#include <memory>
#include <vector>

#include <QQuickItem>

#include "social/friends/pwf_friend_item.h"
#include "ui/lists/list_scroller.h"
#include "ui/lists/uniform_rows.h"

namespace zelmora::social {

/// The player's friends, highest level first. Only the rows in sight have views.
class PwfFriendsListView : public core::CommonUIBehaviour, private ui::IListScrollViewFactory {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::ListScroller, scroller)
  /// The number of rows; -1 until there has been a list.
  ZELMORA_PROPERTY(int, count, Count, -1)

 public:
  PwfFriendsListView(QQuickItem* parent = nullptr);
  ~PwfFriendsListView() override;

  /// Carries the user id of a row that was marked or unmarked.
  Event<QString> OnSelectedItemChanged;

  /// Friends who stay keep their marks, and a friend who is named twice has one row.
  void UpdateFriends(std::vector<FriendViewModel> models);
  void ClearList() { UpdateFriends({}); }

  void SetSelectionModeActive(bool on);
  [[nodiscard]] bool IsAnyFriendSelected() const;
  [[nodiscard]] std::vector<QString> GetSelectedFriendsIds() const;
  void DeselectAllExceptThisFriendId(const QString& userId);

 private:
  struct Entry {
    FriendViewModel Model;
    bool Selected = false;
  };

  void Awake() override;
  ui::ListScrollView* Create(QQuickItem* parent) override;
  void ShowRow(PwfFriendItemInList& row, std::size_t index);
  void Toggle(const QString& userId);
  /// Marks or unmarks every friend for whom `select` says so, and tells of each change.
  void Select(const std::function<bool(const Entry&)>& select);

  std::unique_ptr<ui::UniformRows<PwfFriendItemInList>> _rows;
  std::vector<Entry> _entries;
  bool _selectable = false;
};

}  // namespace zelmora::social
