#pragma once

#include <optional>
#include <vector>

#include "gofish/mirror/client_logic.h"
#include "gofish/seats/local_player_controller.h"
#include "gofish/sequencer/game_room_functionalities.h"

namespace zelmora::gofish {

/// Shows each room command after the mirror has applied it, runs the local player's turn and opens the table's
/// dialogs. Nothing is queued: a presentation may still be running when the next begins.
class UIManager : public core::CommonUIBehaviour, public IGoFishCommandHandler {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::gofish::LocalPlayerController, localPlayerController)
  /// In the order of play after the local seat.
  ZELMORA_REFERENCES(zelmora::gofish::OtherPlayerController, otherPlayerControllers)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  void Init(IGameRoomFunctionalities& game, DeckCardsView& pile, TurnState& turn, CardRequested& cardRequested,
            PresentationTokens& tokens, ui::IDialogManager& dialogs);
  /// Before the first command. The mirror must know the local player.
  void Follow(const ClientLogic& mirror);

  /// None for a seat that is not shown.
  [[nodiscard]] PlayerController* SeatOf(int playerIndex) const;

  void Disconnect() { _dialogs->ShowDialog(ui::DialogType::Reconnect); }
  void Reconnect() { _dialogs->CloseDialog(ui::DialogType::Reconnect); }
  void PlayerNotConnected();
  void ClearDialogs() { _dialogs->ClearDialogs(); }

 private:
  void OnStartGame(const StartGameCmd& cmd) override;
  void OnChangeTurn(const ChangeTurnCmd& cmd) override { ChangeTurn(cmd.CurrentPlayerIndex, 0s); }
  void OnRequestCard(const RequestCardCmd& cmd) override;
  void OnRespondToCardRequest(const RespondToCardRequestCmd& cmd) override;
  void OnDrawCard(const DrawCardCmd& cmd) override;
  void OnCollectSet(const CompleteSetCollectedCmd& cmd) override;
  void OnEndGame(const EndGameCmd& cmd) override;
  void OnSync(const SyncCmd& cmd) override;
  void OnUserDisconnect(const UserDisconnectCmd& cmd) override;
  void OnLeaveRespond(const LeaveRespondCmd& cmd) override;
  void OnKick(const KickCmd& cmd) override { ShowKick(cmd.KickedPlayerIndex); }
  void OnInactiveUser(const InactiveUserCmd& cmd) override { ShowKick(cmd.KickedPlayerIndex); }

  void SetUpTable(bool withAnimation);
  Task<> ChangeTurn(int playerIndex, TweenTime elapsed);
  void EndLocalChoice();
  void TakeChoiceFromLocalPlayer(const RequestCardCmd& cmd, const QString& targetName);
  Task<> ShowHandOver(PlayerController* giver, PlayerController* asker, CardList cards);
  Task<> ShowAnonymousDraw(PlayerController* seat, GoFishCardData card);
  void ShowKick(int playerIndex);
  void ShowLastDialog(ui::DialogType type, ui::IBeforeShowData data);

  [[nodiscard]] bool IsLocal(int playerIndex) const { return playerIndex == _mirror->LocalPlayerIndex(); }
  /// The seats that show a player, the local one first.
  [[nodiscard]] std::vector<PlayerController*> Seats() const;
  [[nodiscard]] std::vector<OtherPlayerController*> OtherSeats() const;

  Injection _injection{this, &UIManager::Init};
  IGameRoomFunctionalities* _game = nullptr;
  DeckCardsView* _pile = nullptr;
  TurnState* _turn = nullptr;
  CardRequested* _cardRequested = nullptr;
  PresentationTokens* _tokens = nullptr;
  ui::IDialogManager* _dialogs = nullptr;
  const ClientLogic* _mirror = nullptr;
  /// The ask that went out, or was made for the local player, in the turn being played.
  std::optional<RequestCardCmd> _sentRequest;
};

}  // namespace zelmora::gofish
