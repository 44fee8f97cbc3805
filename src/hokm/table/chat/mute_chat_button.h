#pragma once

#include "hokm/table/chat/chat_burger_view.h"
#include "ui/state/burger_button.h"

namespace zelmora::hokm {

/// Turns the chat off and on, and remembers it. A single-player room has no such switch. Its template is `ChatSwitch`.
class MuteChatButton : public ui::BurgerButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::hokm::ChatBurgerView, chatBurgerView)
  ZELMORA_REFERENCE(zelmora::hokm::BurgerViewReAdjuster, reAdjuster)
  /// The switch keeps one picture.
  ZELMORA_PROPERTY(bool, byPassChatActivation, ByPassChatActivation, false)

 protected:
  void Awake() override;
  void OnClick() override;
  void UpdateView() override;
};

}  // namespace zelmora::hokm
