#pragma once

#include <QQmlComponent>

#include "core/scenes/scene_manager.h"
#include "hokm/table/chat/burger_view.h"
#include "hokm/table/seats/player_controller.h"
#include "ui/input/custom_input_field.h"

namespace zelmora::hokm {

/// The table's chat menu: a panel of emoji or, in a room with open chat, the keyboard. Its template is `ChatMenu`.
class ChatBurgerView : public BurgerView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, emojiesParent)
  ZELMORA_REFERENCE(QQmlComponent, emojiButtonTemplate)
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, chatInputField)
  ZELMORA_REFERENCE(zelmora::hokm::PlayerController, localPlayer)
  /// The room has free text in place of emoji.
  ZELMORA_PROPERTY(bool, isOpenChat, IsOpenChat, false)

 public:
  [[nodiscard]] bool IsSinglePlayerRoom() const { return _isSinglePlayerRoom; }
  /// The button works once the local player is seated, and while the chat is not muted.
  void SetupChat();

  void TogglePanel() override;
  void ShowPanel() override;

 protected:
  void Awake() override;

 private:
  void Init(core::SceneManager& scenes);
  void SendChatMessage(const QString& text);

  Injection _injection{this, &ChatBurgerView::Init};
  bool _isSinglePlayerRoom = false;
};

}  // namespace zelmora::hokm
