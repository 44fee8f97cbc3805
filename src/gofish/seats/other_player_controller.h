#pragma once

#include "gofish/seats/player_controller.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::gofish {

/// An opponent's seat; its template is `RivalSeat`. A tap asks that player during the local choice, and opens the
/// player's card outside the local turn.
class OtherPlayerController : public PlayerController {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, playerControllerButton)

 public:
  using PlayerController::PlayerController;

  void Init(ui::IDialogManager& dialogs, ui::ITouchBlock& touchBlock, CardRequested& cardRequested);

  [[nodiscard]] bool IsLocalPlayer() const override { return false; }
  /// The local player has tapped this seat with a card picked.
  [[nodiscard]] bool HasRequestedForCard() const { return _hasRequestedForCard; }

  void OnTurnChanged(int playerTurnIndex, TweenTime elapsed) override;
  void SetSelectableAnimation(bool selectable);
  void SetSelectedAnimation(bool selected);
  void OnPlayerDC();

 private:
  void OnTapped();
  void ShowPlayerCard();
  void StopWiggling();

  Injection _injection{this, &OtherPlayerController::Init};
  ui::IDialogManager* _dialogs = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  const CardRequested* _cardRequested = nullptr;
  bool _hasRequestedForCard = false;
  Tween _wiggle;
};

}  // namespace zelmora::gofish
