/*
 * Gives the burger panel two modes, chosen by the room's data: typed text through the input field,
 * or a panel of emoji buttons. Init reads the room, and Awake then wires only the chosen mode, so
 * the flag must be set before Awake. Both modes send their message as an OnMessageSentSignal.
 */
#include "hokm/table/chat/chat_burger_view.h"

#include "hokm/match/controller/table_signals.h"
#include "hokm/table/chat/chat_rules.h"
#include "hokm/table/chat/emoji_view.h"
#include "platform/scene/templates.h"

namespace zelmora::hokm {

void ChatBurgerView::Init(core::SceneManager& scenes) {
  const auto& match = scenes.SceneChangeDataContainer().MainMenuToGameSceneData;
  // Without match data the template's mode stays, and the room does not count as single-player.
  if (!match) return;
  SetIsOpenChat(match->SelectedRoomDto.text_chat_open);
  _isSinglePlayerRoom = match->SelectedRoomDto.matchCategoryType == records::MatchCategoryType::SinglePLayer;
}

void ChatBurgerView::Awake() {
  BurgerView::Awake();
  if (_isOpenChat) {
    _chatInputField->Submitted.Subscribe(this, &ChatBurgerView::SendChatMessage);
  } else {
    for (const EmojiData& emoji : EmojiDatas())
      Instantiate<EmojiButton>(_emojiButtonTemplate, _emojiesParent)->Init(emoji);
    // An emoji button knows nothing of this panel; the signal it sends is what closes the panel.
    core::SignalManager::Get<OnMessageSentSignal>().AddListener(
        this, [this](HokmMessageType, const QString&) { HidePanel(); });
  }
  _localPlayer->OnPlayerInit.Subscribe(this, &ChatBurgerView::SetupChat);
  // The player may already be seated, or may come later through the subscription above, so the
  // button is set up at both moments.
  SetupChat();
}

void ChatBurgerView::SetupChat() {
  // Until our seat has its player the button only ignores taps: it comes in with the table in its own colour, and
  // looks switched off only while the chat is muted.
  _openButton->SetInteractable(!_isSinglePlayerRoom && !IsChatMuted());
  _openButton->SetActive(!_isSinglePlayerRoom);
}

void ChatBurgerView::TogglePanel() {
  if (!_localPlayer->Participant()) return;
  _isOpenChat ? _chatInputField->activateInputField() : BurgerView::TogglePanel();
}

void ChatBurgerView::ShowPanel() {
  // This holds for direct calls too: with open chat the emoji panel has no buttons and stays shut.
  if (!_isOpenChat) BurgerView::ShowPanel();
}

void ChatBurgerView::SendChatMessage(const QString& text) {
  if (text.isEmpty()) return;
  core::SignalManager::Get<OnMessageSentSignal>().Dispatch(HokmMessageType::Text, text);
  _chatInputField->SetText({});
}

}  // namespace zelmora::hokm
