/*
 * Routes pushed invitations according to whether the join tab is active. An active tab gets the
 * whole changed list, while a single new invitation becomes a toast only when the tab is inactive.
 * The toast's button dispatches a page signal that leads to the join tab.
 */
#include "social/page/pwf_page.h"

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "session/links/deep_link_manager.h"
#include "social/page/toast_dialog_pwf.h"
#include "ui/navigation/navigation_signals.h"
#include "ui/text/custom_text.h"

namespace zelmora::social {

namespace {

void OpenJoinTab() {
  core::SignalManager::Get<ui::OnOpenPageSignal>().Dispatch(ui::PageType::PlayWithFriends, true,
                                                            session::MainMenuDeepLinkManager::JoinTab, {});
}

}  // namespace

void PwfPage::Init(realtime::EventSocketListeners& pushes, ui::IDialogManager& dialogManager) {
  _dialogManager = &dialogManager;
  pushes.OnNewInvitationReceived.Subscribe(this, [this](const auto& invitation) {
    // The tab is asked at each push, so the choice follows what is open at that moment. With the
    // tab active, nothing is done here, as the list push below fills it.
    if (!_joinRoomTab->IsActive()) AnnounceInvitation(*_dialogManager, invitation);
  });
  pushes.OnInvitationListChanged.Subscribe(this, [this](const auto& invitations) {
    if (_joinRoomTab->IsActive()) _joinRoomTab->ShowInvitationItems(invitations);
  });
}

// Needs no page, only a dialog manager. The toast asks not to be shown over other dialogs, and it
// carries both a title and a handler because ToastDialog_PWF shows its button only with both.
void AnnounceInvitation(ui::IDialogManager& dialogManager, const records::FriendlyMatchInvitationVM& invitation) {
  using localization::GameLocalization;
  const QString sender = FriendlyMatchInvitationModel::CreateModel(invitation).SenderUsername;
  dialogManager.ShowDialog(
      {.Type = ui::DialogType::Toast_PWF,
       .DialogShow = ui::DialogShow::DONT_SHOW_IF_OTHERS_SHOWING,
       .BeforeShowData = ToastShowData_Pwf{
           .Message = GameLocalization::Translate(localization::LocalizationKeys::Alert::UserInvitesYou,
                                                  ui::CustomText::Isolated(sender)),
           .ActionButtonTitle = GameLocalization::Translate(localization::LocalizationKeys::View),
           .OnButtonClicked = OpenJoinTab}});
}

}  // namespace zelmora::social
