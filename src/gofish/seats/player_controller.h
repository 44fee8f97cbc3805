#pragma once

#include "gofish/hand/player_cards_deck.h"
#include "gofish/mirror/go_fish_player.h"
#include "gofish/seats/player_controller_message.h"
#include "table/seat/player_info.h"

namespace zelmora::gofish {

/// One seat: a player's portrait, score, hand and speech bubble. The place that its template gives it is its home.
class PlayerController : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_REFERENCE(zelmora::gofish::PlayerCardsDeck, playerCardsDeck)
  ZELMORA_REFERENCE(zelmora::table::PlayerInfo, playerInfo)
  ZELMORA_REFERENCE(zelmora::gofish::PlayerControllerMessage, playerControllerMessage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, scoreText)
  /// The step that the seat takes when it comes forward, y up.
  ZELMORA_PROPERTY(QPointF, scaleUpDirection, ScaleUpDirection)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  void Init(TurnState& turn);
  /// Shows a player of the mirror, who must outlive the seat, with the hand that the mirror holds.
  void Seat(const GoFishPlayer& player, bool withAnimation);

  /// None until the game has started.
  [[nodiscard]] const GoFishPlayer* Player() const { return _player; }
  [[nodiscard]] PlayerCardsDeck& Deck() const { return *_playerCardsDeck; }
  [[nodiscard]] virtual bool IsLocalPlayer() const = 0;

  /// `elapsed` is the part of the turn that has already passed.
  virtual void OnTurnChanged(int playerTurnIndex, TweenTime elapsed);
  /// Stops the timer and goes home. The highlight stays unless `changeActivation`.
  void ResetPlayerInfo(bool changeActivation);

  void OnCardRequest(int rank, const QString& targetPlayerName);
  void OnNotHavingRequestedCard();
  /// Says how many cards it has, and flies them towards the target's hand.
  Task<CardViews> DrawCardsFromHandToTransfer(const CardList& givenCards, PlayerController& target,
                                              CancellationToken cancel);
  Task<> CollectCards(int rank, int score);
  void UpdateUiScore(int score);

 protected:
  [[nodiscard]] const TurnState& Turn() const { return *_turn; }
  /// Each replaces the running change of its kind.
  void ScaleSeatTo(double scale, TweenTime duration);
  void StepForward();
  void StepBack();

 private:
  void CheckForRequestedCardOnDrawn();

  Injection _injection{this, &PlayerController::Init};
  const TurnState* _turn = nullptr;
  const GoFishPlayer* _player = nullptr;
  QString _seatedUserId;
  Tween _scaling;
  Tween _step;
};

}  // namespace zelmora::gofish
