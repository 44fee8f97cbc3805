#pragma once

#include <chrono>
#include <optional>

#include "hokm/match/commands/hokm_commands.h"
#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/vocabulary.h"
#include "records/match_result.h"
#include "records/matchmaking.h"

namespace zelmora::hokm {

/// What a finished match brought the local player.
struct MatchOutcome {
  bool IsWin = false;
  int CoinAmount = 0;
  int TrophyAmount = 0;
  int XpAmount = 0;
  int ChipAmount = 0;
  std::optional<records::EndGameTrophyData> TrophyData;
  bool IsFriendlyMatch = false;
};

/// The table as the match controller drives it. It shows what it is told, sends no command and never touches the model.
class ITableView {
 public:
  /// The player has confirmed the quit dialog.
  Event<> LeaveRequested;
  /// The player has closed the kick, not-connected or server-message dialog.
  Event<> DismissalClosed;
  /// The player has closed the dialog or message that ends the match.
  Event<> EndGameClosed;

  /// `immediate` skips the intro and shows the finished table.
  virtual void InitSceneAnimator(const QString& tableId, bool immediate) = 0;
  virtual void Initialize(PlayerAddress localPlayerAddress) = 0;
  /// Position 0 is the local player, 1 the team mate, 2 plays before the local player and 3 after.
  virtual void SetupPlayer(int position, const records::MatchParticipant& participant, PlayerAddress address,
                           bool isFriend) = 0;

  virtual void StartChoosingTrumpCallerAnimation() = 0;
  virtual Task<> HandleTrumpCallerState(TrumpCallerCmd command) = 0;
  /// A deal that a sync cuts short ends normally, so the caller must not go on to hand out its cards.
  virtual Task<> PlayInitialDealAnimation() = 0;
  virtual Task<> PlaySecondDealAnimation() = 0;
  virtual void AddCardsToPlayers(const Deal& cards) = 0;
  virtual Task<> HandleTrumpSelecting(std::chrono::milliseconds timeout) = 0;
  virtual void ShowSelectedTrump(ETrumpSuit suit) = 0;
  /// Ends with the latest announcement, at once if there was none.
  virtual Task<> WaitForTrumpAnnouncement() = 0;

  virtual void SetTurn(PlayerAddress address, std::chrono::milliseconds timeout, const CardList& playableCards,
                       std::chrono::milliseconds elapsed) = 0;
  /// Does nothing to a card that has already left the hand, as for the server's echo of the local player's.
  virtual void PlayCard(PlayerAddress address, HokmCardData card) = 0;
  virtual void RoundFinished(PlayerAddress winner, int trickCount) = 0;
  /// Ends when the table is ready for the next deal, and as cancelled when a sync has replaced the table meanwhile.
  /// Once `matchDecided`, no deck is laid ready, since no deal follows.
  virtual Task<> OnHandFinished(int winnerTeamIndex, int newScore, bool matchDecided) = 0;
  /// Ends a running reveal, and what waits for it, inside this call. Without one it does nothing.
  virtual void ForceInitialDealOnRevealCards() = 0;
  virtual void HandScored(int winnerTeamIndex, WinStatus status, bool isLastHand) = 0;
  virtual void InitScoreboard() = 0;
  virtual void GameEnded(const MatchOutcome& outcome) = 0;
  virtual Task<> Sync(SyncCmd command) = 0;

  /// Spares a dialog that ends the stay at the table.
  virtual void ClearDialogs() = 0;
  virtual void Disconnect() = 0;
  virtual void Reconnect() = 0;
  virtual void PlayerNotConnected() = 0;
  virtual void PlayerKicked() = 0;
  virtual void ServerMessage(ServerMessageType type) = 0;
  /// Shows the player-left toast at that seat, if there is one.
  virtual void PlayerLeft(PlayerAddress address) = 0;

 protected:
  ~ITableView() = default;
};

}  // namespace zelmora::hokm
