#pragma once

#include "hokm/match/controller/table_signals.h"
#include "hokm/table/chat/emoji_view.h"
#include "platform/tween/tween.h"
#include "table/seat/chat_bubble.h"

namespace zelmora::hokm {

/// Shows what one seat says, a text or an emoji at a time. Its template is `SeatMessages`.
class MessageSection : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::table::ChatBubble, bubble)
  ZELMORA_REFERENCE(QQuickItem, emojiSection)
  ZELMORA_REFERENCE(zelmora::hokm::EmojiView, emojiView)

 public:
  void SetPlayerAdress(PlayerAddress address) { _playerAddress = address; }

 protected:
  void Awake() override;

 private:
  void ShowChat(PlayerAddress sender, HokmMessageType type, const QString& text);
  void ShowSenarioAction(const SenarioActionCmd& action);
  void ShowBubble(const QString& text);
  void ShowEmoji(const QString& number);
  void AppearMessageSection(QQuickItem* target);

  std::optional<PlayerAddress> _playerAddress;
  Tween _hideTween;
};

}  // namespace zelmora::hokm
