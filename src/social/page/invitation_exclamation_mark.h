/*
 * Declares the invitation mark, which is fed by pushes and by one request made in Init.
 */
#pragma once

#include <QQuickItem>

#include "backend/api/client_api_service.h"
#include "core/behaviour/exclamation_mark_base.h"
#include "realtime/events/event_socket_listeners.h"

namespace zelmora::social {

/// Shows for as long as the player has invitations.
class InvitationExclamationMark : public core::ExclamationMark_Base {
  Q_OBJECT
  QML_ELEMENT

 private:
  void Init(realtime::EventSocketListeners& pushes, backend::ClientApiService& api);
  Task<> AskServer(backend::ApiServices* api);
  void OnPush(bool hasInvitations);

  Injection _injection{this, &InvitationExclamationMark::Init};
  // Set by the first push and not reset, so AskServer can tell that its answer is outdated.
  bool _heardPush = false;
};

}  // namespace zelmora::social
