#include "social/rooms/pwf_invitations_list_view.h"

#include <algorithm>

#include "platform/scene/templates.h"

namespace zelmora::social {

void PwfInvitationsListView::ShowInvitations(const std::vector<FriendlyMatchInvitationModel>& models) {
  RemoveRows([&models](const QString& token) {
    return std::ranges::find(models, token, &FriendlyMatchInvitationModel::MatchToken) == models.end();
  });
  for (const auto& model : models) RowOf(model.MatchToken).UpdateView(model);
}

void PwfInvitationsListView::RemoveInvitation(const QString& matchToken) {
  RemoveRows([&matchToken](const QString& token) { return token == matchToken; });
}

void PwfInvitationsListView::RemoveRows(const std::function<bool(const QString&)>& isGone) {
  std::erase_if(_invitationItems, [&isGone](const auto& entry) {
    const bool gone = isGone(entry.first);
    if (gone) entry.second->Destroy();
    return gone;
  });
  SetEmpty(_invitationItems.empty());
}

PwfInvitationItem& PwfInvitationsListView::RowOf(const QString& matchToken) {
  if (const auto known = _invitationItems.find(matchToken); known != _invitationItems.end()) return *known->second;
  auto* row = Instantiate<PwfInvitationItem>(u"InvitationRow"_s, _rowsParent);
  row->OnInvitationChose.Subscribe(this, [this, matchToken] { Choose(matchToken); });
  row->OnInvitationCancel.Subscribe(this, [this, matchToken] { OnInvitationCancel.Dispatch(matchToken); });
  row->OnInvitationExpired.Subscribe(this, [this, matchToken] {
    RemoveInvitation(matchToken);
    OnInvitationExpired.Dispatch(matchToken);
  });
  _invitationItems.emplace(matchToken, row);
  SetEmpty(false);
  return *row;
}

void PwfInvitationsListView::Choose(const QString& matchToken) {
  OnInvitationChose.Dispatch(matchToken);
  for (const auto& [token, row] : _invitationItems) row->SetSelected(token == matchToken);
}

}  // namespace zelmora::social
