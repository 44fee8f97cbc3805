#pragma once

#include "core/behaviour/common_behaviour.h"
#include "menu/shell/pages_manager.h"
#include "realtime/events/event_socket_listeners.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::menu {

/// Announces a friend's invitation by a toast while the friends page has not been built yet; once it has, the page
/// announces them itself.
class InvitationAnnouncer : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::menu::PagesManager, pagesManager)

 public:
  using CommonBehaviour::CommonBehaviour;

 private:
  void Init(realtime::EventSocketListeners& pushes, ui::IDialogManager& dialogManager);

  Injection _injection{this, &InvitationAnnouncer::Init};
};

}  // namespace zelmora::menu
