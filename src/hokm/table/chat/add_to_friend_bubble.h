#pragma once

#include "backend/api/client_api_service.h"
#include "platform/tween/tween.h"
#include "records/matchmaking.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::hokm {

/// Offers to add a player as a friend, or says that they are one.
class AddFriendButton : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The button is interactable exactly while the player is no friend, which is what its look follows.
  void SetState(bool isFriend);
};

/// A seat's small pop-up with its player's trophies and level and an `AddFriendButton`. The next touch, wherever it is,
/// fades it away. Its template is `FriendBubble`.
class AddToFriendBubble : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, trophyText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, levelText)
  ZELMORA_REFERENCE(zelmora::hokm::AddFriendButton, addFriendButton)
  /// What opens the bubble.
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, openButton)

 public:
  void Setup(const records::MatchParticipant& participant, bool isFriend);
  /// A bot has no bubble.
  void Show();
  void Hide();
  /// Up or fading in.
  [[nodiscard]] bool IsShowing() const { return _isShowing; }

 private:
  void Init(backend::ClientApiService& api);
  Tween SetBubbleActive(bool active);
  Task<> AddFriendClicked();

  Injection _injection{this, &AddToFriendBubble::Init};
  backend::ClientApiService* _api = nullptr;
  QString _userId;
  bool _isShowing = false;
};

}  // namespace zelmora::hokm
