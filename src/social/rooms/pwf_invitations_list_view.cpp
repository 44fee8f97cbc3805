#include "social/rooms/pwf_invitations_list_view.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>
#include <unordered_map>

#include "core/time/time_handler.h"
#include "platform/scene/templates.h"

namespace zelmora::social {

PwfInvitationsListView::PwfInvitationsListView(QQuickItem* parent)
    : CommonUIBehaviour(parent),
      _rows(std::make_unique<ui::UniformRows<PwfInvitationItem>>(
          static_cast<ui::IListScrollViewFactory&>(*this), [this] { return _entries.size(); },
          std::bind_front(&PwfInvitationsListView::ShowRow, this))) {}

PwfInvitationsListView::~PwfInvitationsListView() = default;

void PwfInvitationsListView::Awake() {
  // One hidden row measures them all.
  auto* sample = Instantiate<PwfInvitationItem>(u"InvitationRow"_s, this);
  _rows->Attach(*_scroller, *sample);
  sample->Destroy();
}

ui::ListScrollView* PwfInvitationsListView::Create(QQuickItem* parent) {
  auto* row = Instantiate<PwfInvitationItem>(u"InvitationRow"_s, parent);
  row->OnInvitationChose.Subscribe(this, [this, row] { Choose(row->MatchToken()); });
  row->OnInvitationCancel.Subscribe(this, [this, row] { OnInvitationCancel.Dispatch(row->MatchToken()); });
  return row;
}

void PwfInvitationsListView::ShowRow(PwfInvitationItem& row, std::size_t index) {
  // A row shown again, as the list refreshes or scrolls, counts on where it was.
  const auto& [model, end] = _entries.at(index);
  row.UpdateView(model, end);
  row.SetSelected(model.MatchToken == _chosen);
}

void PwfInvitationsListView::ShowInvitations(std::vector<FriendlyMatchInvitationModel> models) {
  // One row for each token, as the rows were found by token; the rows that stay keep their places, and the new ones
  // follow them in the order of the update.
  std::unordered_map<QString, std::size_t> placeOf;
  std::unordered_map<QString, const Entry*> previous;
  for (const Entry& entry : _entries) {
    placeOf.try_emplace(entry.Model.MatchToken, placeOf.size());
    previous.try_emplace(entry.Model.MatchToken, &entry);
  }
  // A token named twice has the place of its first record and the content of its last, as a row updated once per
  // record would have.
  std::unordered_map<QString, std::size_t> firstOf;
  std::vector<bool> repeated(models.size());
  for (std::size_t index = 0; index < models.size(); ++index) {
    const auto [first, isNew] = firstOf.try_emplace(models[index].MatchToken, index);
    if (isNew) continue;
    models[first->second] = models[index];
    repeated[index] = true;
  }
  std::erase_if(models, [&repeated, index = std::size_t{0}](const auto&) mutable { return repeated[index++]; });
  const auto place = [&placeOf](const FriendlyMatchInvitationModel& model) {
    const auto known = placeOf.find(model.MatchToken);
    return known == placeOf.end() ? placeOf.size() : known->second;
  };
  std::ranges::stable_sort(models, {}, place);
  if (models.size() > MaxInvitations) {
    std::vector<std::size_t> order(models.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&models](std::size_t index) { return models[index].ExpireAtUtc; });
    std::vector<bool> kept(models.size());
    for (std::size_t index : std::span(order).first(MaxInvitations)) kept[index] = true;
    std::erase_if(models, [&kept, index = std::size_t{0}](const auto&) mutable { return !kept[index++]; });
  }

  // A new row counts down from whole seconds, as its view does; one that stays with its expiry goes on counting.
  const Duration now = Clock::Current().Elapsed();
  const DateTime utcNow = core::TimeHandler::UtcNow();
  std::vector<Entry> entries;
  entries.reserve(models.size());
  for (auto& model : models) {
    const auto known = previous.find(model.MatchToken);
    if (known != previous.end() && known->second->Model.ExpireAtUtc == model.ExpireAtUtc) {
      const Duration end = known->second->End;
      entries.push_back({.Model = std::move(model), .End = end});
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(model.ExpireAtUtc - utcNow);
    entries.push_back({.Model = std::move(model), .End = now + std::max(left, std::chrono::seconds{0})});
  }
  _entries = std::move(entries);
  _chosen.clear();
  Changed();
  ExpireDue();
}

void PwfInvitationsListView::RemoveInvitation(const QString& matchToken) {
  const auto found = std::ranges::find(_entries, matchToken, [](const Entry& entry) { return entry.Model.MatchToken; });
  if (found == _entries.end()) return;
  _entries.erase(found);
  Changed();
}

void PwfInvitationsListView::Choose(const QString& matchToken) {
  OnInvitationChose.Dispatch(matchToken);
  _chosen = matchToken;
  _scroller->RefreshData();
}

void PwfInvitationsListView::Changed() {
  SetEmpty(_entries.empty());
  _scroller->RefreshData();
  const auto next = std::ranges::min_element(_entries, {}, &Entry::End);
  if (next == _entries.end()) return _nextEnd.Stop();
  _nextEnd = Clock::Current().After(next->End - Clock::Current().Elapsed(), [this] { ExpireDue(); });
}

void PwfInvitationsListView::ExpireDue() {
  const Duration now = Clock::Current().Elapsed();
  std::vector<QString> ended;
  std::erase_if(_entries, [&](const Entry& entry) {
    if (entry.End > now) return false;
    ended.push_back(entry.Model.MatchToken);
    return true;
  });
  if (ended.empty()) return;
  Changed();
  const Ref self(this);
  for (const QString& token : ended) {
    if (!self) return;
    OnInvitationExpired.Dispatch(token);
  }
}

}  // namespace zelmora::social
