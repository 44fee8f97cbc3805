/*
 * Stores the mute setting and brings the switch's picture and the chat button in line with it.
 */
#include "hokm/table/chat/mute_chat_button.h"

#include "hokm/table/chat/chat_rules.h"

namespace zelmora::hokm {

void MuteChatButton::Awake() {
  SetActive(!_chatBurgerView->IsSinglePlayerRoom());
  // The menu is laid out after the switch is shown or hidden, so that it counts the right entries.
  _reAdjuster->ReAdjust();
}

void MuteChatButton::OnClick() {
  core::Prefs::IsChatMute.Set(!IsChatMuted());
  UpdateView();
}

void MuteChatButton::UpdateView() {
  if (!_byPassChatActivation) ChangeSprite(!IsChatMuted());
  _chatBurgerView->SetupChat();
}

}  // namespace zelmora::hokm
