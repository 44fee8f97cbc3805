/*
 * Tests at each pushed invitation, not once at the start, whether the friends page is built, and
 * does not build it by asking.
 */
#include "menu/shell/invitation_announcer.h"

#include "social/page/pwf_page.h"

namespace zelmora::menu {

void InvitationAnnouncer::Init(realtime::EventSocketListeners& pushes, ui::IDialogManager& dialogManager) {
  pushes.OnNewInvitationReceived.Subscribe(this, [this, &dialogManager](const auto& invitation) {
    if (!_pagesManager->IsBuilt(ui::PageType::PlayWithFriends)) social::AnnounceInvitation(dialogManager, invitation);
  });
}

}  // namespace zelmora::menu
