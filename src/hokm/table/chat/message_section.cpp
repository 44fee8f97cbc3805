/*
 * Listens to the table's chat signals and shows those from its own seat, as a text bubble or an
 * emoji. Both kinds end in AppearMessageSection and share one tween, so a new message finishes the
 * one before it.
 */
#include "hokm/table/chat/message_section.h"

#include "core/util/extensions.h"
#include "hokm/table/chat/chat_rules.h"
#include "platform/tween/animate.h"

namespace zelmora::hokm {
namespace {

constexpr auto MessagePopTime = 300ms;
constexpr auto MessageHideCue = 2s;

}  // namespace

void MessageSection::Awake() {
  core::SignalManager::Get<OnChatReceivedSignal>().AddListener(this, &MessageSection::ShowChat);
  core::SignalManager::Get<OnChatSenarioActionReceivedSignal>().AddListener(this, &MessageSection::ShowSenarioAction);
}

void MessageSection::ShowChat(PlayerAddress sender, HokmMessageType type, const QString& text) {
  // While no address is set the optional is empty and differs from every sender, so nothing is
  // shown.
  if (sender != _playerAddress) return;
  if (type == HokmMessageType::Text) ShowBubble(text);
  if (type == HokmMessageType::emoji) ShowEmoji(text);
}

void MessageSection::ShowSenarioAction(const SenarioActionCmd& action) {
  if (action.Sender == _playerAddress) ShowBubble(localization::GameLocalization::Translate(action.Message.MessageKey));
}

void MessageSection::ShowBubble(const QString& text) {
  if (!ShowsChatTexts()) return;
  AppearMessageSection(_bubble);
  _bubble->SetText(text);
}

void MessageSection::ShowEmoji(const QString& number) {
  if (IsChatMuted()) return;
  AppearMessageSection(_emojiSection);
  const EmojiData* emoji = core::Extensions::FindBy(EmojiDatas(), number, &EmojiData::GetEmojiIndexAsString);
  // A number that matches no emoji shows the first of the list, Angry.
  _emojiView->Init(emoji ? *emoji : EmojiDatas().front());
}

void MessageSection::AppearMessageSection(QQuickItem* target) {
  // The old message is finished before the new target is shown. In the other order, its completion
  // could hide the target again when both use the same item.
  _hideTween.Complete();
  target->setVisible(true);
  // The pop ends at 0.3 s, the shrinking starts at 2 s counted from the beginning, and the item is
  // hidden at 2.3 s.
  _hideTween = Sequence(this)
                   .Append(Animate(target).ScaleTo(1, MessagePopTime).From(0).SetEase(Ease::OutBack))
                   .Insert(MessageHideCue, Animate(target).ScaleTo(0, MessagePopTime).SetEase(Ease::InBack))
                   .OnComplete([target] { target->setVisible(false); });
}

}  // namespace zelmora::hokm
