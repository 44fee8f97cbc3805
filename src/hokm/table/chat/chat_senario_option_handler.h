#pragma once

#include "hokm/table/chat/chat_senario_option_bubble.h"
#include "platform/input/pointer.h"

namespace zelmora::hokm {

/// Lays out the canned phrases that the room offers, until one is picked or the player touches anything else. Its
/// template is `PhraseOffer`.
class ChatSenarioOptionHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::hokm::ChatSenarioOptionBubble, senarioOptionBubbles)

 public:
  Task<> ShowSenarioOptions(SenarioOptionsCmd offer);
  void HideSenarioOptions();

 protected:
  void Awake() override;

 private:
  void DismissOnTouchOutside(const PointerEvent& touch);

  CancellationSource _layingOut;
};

}  // namespace zelmora::hokm
