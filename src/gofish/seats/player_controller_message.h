#pragma once

#include "platform/tween/tween.h"
#include "table/seat/chat_bubble.h"

namespace zelmora::gofish {

/// Pops a seat's speech bubble up and takes it away again; its template is `FisherBubble`.
class PlayerControllerMessage : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::table::ChatBubble, chatBubble)

 public:
  using Component::Component;

  /// Cuts an earlier message short.
  void ShowChat(const QString& text);
  void Hide();
};

}  // namespace zelmora::gofish
