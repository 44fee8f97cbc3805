#pragma once

#include <QQuickItem>

#include "realtime/events/event_socket_listeners.h"
#include "social/rooms/pwf_join_room_tab.h"
#include "ui/pages/page.h"
#include "ui/pages/tab_button.h"

namespace zelmora::social {

/// The play-with-friends page. While its join tab is open, invitations go into that tab's list; anywhere else in the
/// menu a new one is announced by a toast.
class PwfPage : public ui::Page {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::social::PwfJoinRoomTab, joinRoomTab)

 public:
  [[nodiscard]] ui::PageType GetPageType() const override { return ui::PageType::PlayWithFriends; }

 private:
  void Init(realtime::EventSocketListeners& pushes, ui::IDialogManager& dialogManager);

  Injection _injection{this, &PwfPage::Init};
  ui::IDialogManager* _dialogManager = nullptr;
};

/// The toast that announces a new invitation, whose button opens the join tab.
void AnnounceInvitation(ui::IDialogManager& dialogManager, const records::FriendlyMatchInvitationVM& invitation);

/// Chooses a tab of the play-with-friends page.
class PwfTabButton : public ui::TabButton {
  Q_OBJECT
  QML_ELEMENT

 private:
  void ButtonClicked() override { _pagesManager->ShowPage(ui::PageType::PlayWithFriends, true, Number()); }
};

}  // namespace zelmora::social
