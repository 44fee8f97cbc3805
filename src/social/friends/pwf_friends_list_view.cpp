#include "social/friends/pwf_friends_list_view.h"

#include <algorithm>

#include "platform/scene/templates.h"
#include "platform/text/numbers.h"
#include "platform/tween/transform.h"

namespace zelmora::social {

void PwfFriendsListView::UpdateFriends(std::vector<FriendViewModel> models) {
  std::erase_if(_friendItems, [&models](PwfFriendItemInList* row) {
    const bool gone = std::ranges::find(models, row->UserId(), &FriendViewModel::UserId) == models.end();
    if (gone) row->Destroy();
    return gone;
  });
  for (const auto& model : models) RowOf(model.UserId).UpdateView(model);

  std::ranges::stable_sort(models, std::greater{}, [](const auto& model) { return ParseInt(model.XpLevel); });
  for (const auto& model : models) Transform(&RowOf(model.UserId)).BringToFront();
  SetCount(static_cast<int>(_friendItems.size()));
}

PwfFriendItemInList& PwfFriendsListView::RowOf(const QString& userId) {
  const auto known = std::ranges::find(_friendItems, userId, &PwfFriendItem::UserId);
  if (known != _friendItems.end()) return **known;
  auto* row = Instantiate<PwfFriendItemInList>(u"FriendRow"_s, _friendsItemContainer);
  row->OnSelected.Subscribe(this, [this, userId] { OnSelectedItemChanged.Dispatch(userId); });
  return *_friendItems.emplace_back(row);
}

void PwfFriendsListView::SetSelectionModeActive(bool on) {
  for (auto* row : _friendItems) row->SetSelectionMode(on);
}

std::vector<QString> PwfFriendsListView::GetSelectedFriendsIds() const {
  std::vector<QString> userIds;
  for (const auto* row : _friendItems) {
    if (row->Selected()) userIds.push_back(row->UserId());
  }
  return userIds;
}

void PwfFriendsListView::DeselectAllExceptThisFriendId(const QString& userId) {
  for (auto* row : _friendItems) {
    if (row->UserId() != userId) row->SetSelected(false);
  }
}

}  // namespace zelmora::social
