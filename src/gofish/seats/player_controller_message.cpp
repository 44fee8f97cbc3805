/*
 * Runs the bubble's pop and its later shrinking as two tweens on the same object.
 */
#include "gofish/seats/player_controller_message.h"

#include "platform/tween/animate.h"

namespace zelmora::gofish {

void PlayerControllerMessage::ShowChat(const QString& text) {
  const Animate bubble(_chatBubble);
  // Also drops the earlier message's shrinking, which would otherwise hide the new text too soon.
  bubble.Kill();
  _chatBubble->SetActive(true);
  _chatBubble->SetText(text);
  bubble.ScaleTo(1, 300ms).From(0).SetEase(Ease::OutBack);
  // The delay counts alongside the pop, so the bubble stands at full size for about 1.7 s.
  bubble.ScaleTo(0, 300ms).SetDelay(2s).SetEase(Ease::InBack).OnComplete([this] { _chatBubble->SetActive(false); });
}

void PlayerControllerMessage::Hide() {
  Animate(_chatBubble).Kill();
  _chatBubble->SetActive(false);
}

}  // namespace zelmora::gofish
