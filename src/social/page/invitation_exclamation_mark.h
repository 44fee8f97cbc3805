#pragma once

#include <QQuickItem>

#include "core/behaviour/exclamation_mark_base.h"
#include "realtime/owner/network_installer.h"

namespace zelmora::social {

/// Shows for as long as the player has invitations.
class InvitationExclamationMark : public core::ExclamationMark_Base {
  Q_OBJECT
  QML_ELEMENT

 private:
  void Init(realtime::NetworkInstaller& network);
  Task<> AskServer(backend::ApiServices* api);
  void OnPush(bool hasInvitations);

  Injection _injection{this, &InvitationExclamationMark::Init};
  bool _heardPush = false;
};

}  // namespace zelmora::social
