/*
 * Keeps the friends as a vector of models with marks and has only the visible rows drawn from it
 * by index. Changes go into that vector first; the scroller is then refreshed and ShowRow copies
 * the entries into the rows. Each change of a mark passes through Select, which is also where
 * listeners are told.
 */
#include "social/friends/pwf_friends_list_view.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "platform/scene/templates.h"
#include "platform/text/numbers.h"

namespace zelmora::social {

PwfFriendsListView::PwfFriendsListView(QQuickItem* parent)
    : CommonUIBehaviour(parent),
      _rows(std::make_unique<ui::UniformRows<PwfFriendItemInList>>(
          static_cast<ui::IListScrollViewFactory&>(*this), [this] { return _entries.size(); },
          std::bind_front(&PwfFriendsListView::ShowRow, this))) {}

PwfFriendsListView::~PwfFriendsListView() = default;

void PwfFriendsListView::Awake() {
  // One hidden row measures them all.
  auto* sample = Instantiate<PwfFriendItemInList>(u"FriendRow"_s, this);
  _rows->Attach(*_scroller, *sample);
  sample->Destroy();
}

ui::ListScrollView* PwfFriendsListView::Create(QQuickItem* parent) {
  auto* row = Instantiate<PwfFriendItemInList>(u"FriendRow"_s, parent);
  // A row shows different friends as the list scrolls, so the id is read at the moment of the tap
  // and not when the row is made.
  row->OnToggled.Subscribe(this, [this, row] { Toggle(row->UserId()); });
  return row;
}

void PwfFriendsListView::ShowRow(PwfFriendItemInList& row, std::size_t index) {
  const Entry& entry = _entries.at(index);
  row.UpdateView(entry.Model);
  row.SetSelectable(_selectable);
  row.SetSelected(entry.Selected);
}

void PwfFriendsListView::UpdateFriends(std::vector<FriendViewModel> models) {
  std::unordered_set<QString> selected;
  for (const Entry& entry : _entries) {
    if (entry.Selected) selected.insert(entry.Model.UserId);
  }
  // A friend named twice keeps the place of the first naming and the data of the last.
  std::unordered_map<QString, std::size_t> indexOf;
  std::vector<Entry> entries;
  entries.reserve(models.size());
  for (auto& model : models) {
    // The index is stored before the push, so it is the place the new entry is about to get. For
    // the ids A, B, A the third model finds index 0 and overwrites the first. These indices hold
    // only until the sort below.
    const auto [known, isNew] = indexOf.try_emplace(model.UserId, entries.size());
    const bool mark = selected.contains(model.UserId);
    if (isNew) {
      entries.push_back({.Model = std::move(model), .Selected = mark});
    } else {
      entries[known->second].Model = std::move(model);
    }
  }
  // Levels are text, so they are parsed: 10 then ranks above 9, which a text comparison would
  // reverse. Friends of equal level keep the order they came in.
  std::ranges::stable_sort(entries, std::greater{}, [](const Entry& entry) { return ParseInt(entry.Model.XpLevel); });
  _entries = std::move(entries);
  SetCount(static_cast<int>(_entries.size()));
  _scroller->RefreshData();
}

void PwfFriendsListView::SetSelectionModeActive(bool on) {
  _selectable = on;
  Select([](const Entry&) { return false; });
  // Select refreshes only when a mark changed, but the rows must also show the new mode when
  // nothing was marked.
  _scroller->RefreshData();
}

bool PwfFriendsListView::IsAnyFriendSelected() const {
  return std::ranges::any_of(_entries, &Entry::Selected);
}

std::vector<QString> PwfFriendsListView::GetSelectedFriendsIds() const {
  std::vector<QString> userIds;
  for (const Entry& entry : _entries) {
    if (entry.Selected) userIds.push_back(entry.Model.UserId);
  }
  return userIds;
}

// Removes the other marks but never adds one: if this friend was unmarked, nobody is marked
// afterwards.
void PwfFriendsListView::DeselectAllExceptThisFriendId(const QString& userId) {
  Select([&userId](const Entry& entry) { return entry.Selected && entry.Model.UserId == userId; });
}

void PwfFriendsListView::Toggle(const QString& userId) {
  if (!_selectable) return;
  // The inequality flips the tapped friend alone. With A marked and B not, tapping B gives true !=
  // false for A and false != true for B, so both end up marked.
  Select([&userId](const Entry& entry) { return entry.Selected != (entry.Model.UserId == userId); });
}

void PwfFriendsListView::Select(const std::function<bool(const Entry&)>& select) {
  std::vector<QString> changed;
  for (Entry& entry : _entries) {
    const bool selected = select(entry);
    if (selected == entry.Selected) continue;
    entry.Selected = selected;
    changed.push_back(entry.Model.UserId);
  }
  if (changed.empty()) return;
  _scroller->RefreshData();
  // Listeners run after all marks are final and may replace the entries or destroy this view. The
  // ids are therefore copies, and the reference is tested before each dispatch.
  const Ref self(this);
  for (const QString& userId : changed) {
    if (!self) return;
    OnSelectedItemChanged.Dispatch(userId);
  }
}

}  // namespace zelmora::social
