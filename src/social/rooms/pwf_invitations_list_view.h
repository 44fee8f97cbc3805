#pragma once

#include <map>
#include <vector>

#include <QQuickItem>

#include "social/rooms/pwf_invitation_item.h"

namespace zelmora::social {

/// The pending invitations, in the order of their arrival. Its events carry the match token.
class PwfInvitationsListView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, rowsParent)
  ZELMORA_PROPERTY(bool, empty, Empty, true)

 public:
  Event<QString> OnInvitationChose;
  Event<QString> OnInvitationCancel;
  /// The row has gone by then.
  Event<QString> OnInvitationExpired;

  void ShowInvitations(const std::vector<FriendlyMatchInvitationModel>& models);
  void ClearList() { ShowInvitations({}); }
  void RemoveInvitation(const QString& matchToken);

 private:
  PwfInvitationItem& RowOf(const QString& matchToken);
  void RemoveRows(const std::function<bool(const QString& matchToken)>& isGone);
  void Choose(const QString& matchToken);

  std::map<QString, PwfInvitationItem*> _invitationItems;
};

}  // namespace zelmora::social
