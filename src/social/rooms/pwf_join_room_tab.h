#pragma once

#include <QQuickItem>

#include "social/page/pwf_tab.h"
#include "social/rooms/pwf_invitations_list_view.h"
#include "social/rooms/pwf_invite_code_view.h"
#include "social/rooms/pwf_start_button.h"

namespace zelmora::social {

/// The tab that joins a private room by its code, which is typed, or taken from an invitation or a link.
class PwfJoinRoomTab : public PwfTab {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::social::PwfInvitationsListView, invitationsList)
  ZELMORA_REFERENCE(zelmora::social::PwfInviteCodeView, codeView)
  ZELMORA_REFERENCE(zelmora::social::PwfStartButton, startButton)

 public:
  void Show() override;
  void ShowInvitationItems(const std::vector<records::FriendlyMatchInvitationVM>& invitations);

 private:
  void Awake() override;
  void StartButtonClicked();
  Task<> Refresh(CancellationToken showing);
  Task<> FetchInvitations(CancellationToken cancel);
  Task<> Decline(QString matchToken, CancellationToken cancel);
  /// Runs `work` under the touch blocker. Unless it completes, the list can no longer be trusted and is emptied.
  Task<> UpdateList(std::function<Task<>(CancellationToken)> work);

  CancellationSource _latestShowing;
};

}  // namespace zelmora::social
