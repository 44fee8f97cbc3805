#pragma once

#include <map>
#include <vector>

#include "gofish/commands/go_fish_command_handler.h"
#include "gofish/mirror/deck_cards_container.h"
#include "gofish/mirror/go_fish_player.h"

namespace zelmora::gofish {

/// The mirror of the server's table. It judges no rule and changes only by `HandleCommand`; a command about a seat
/// that is not at the table changes nothing.
class ClientLogic final : public IGoFishCommandHandler {
 public:
  ClientLogic(const std::vector<GoFishUser>& users, const QString& localUserId, DeckCardsContainer& deck);

  /// In seat order. They stay where they are for as long as the mirror lives.
  [[nodiscard]] const std::vector<GoFishPlayer>& Players() const { return _players; }
  /// `NoSeat` when the signed-in user is not at the table.
  [[nodiscard]] int LocalPlayerIndex() const { return _localPlayerIndex; }
  [[nodiscard]] int DeckCount() const { return _deck.CurrentDeckCount; }
  [[nodiscard]] int ScoreOf(int seat) const;
  [[nodiscard]] QString GetSyncGameHash() const;
  /// False for a move of or against a seat that is not at the table.
  [[nodiscard]] bool KnowsSeatsOf(const GoFishCommand& command) const;

 private:
  void OnStartGame(const StartGameCmd& cmd) override;
  void OnChangeTurn(const ChangeTurnCmd& cmd) override;
  void OnRespondToCardRequest(const RespondToCardRequestCmd& cmd) override;
  void OnDrawCard(const DrawCardCmd& cmd) override;
  void OnCollectSet(const CompleteSetCollectedCmd& cmd) override;
  void OnUpdateScore(const UpdateScoresCmd& cmd) override { _playerScores = cmd.Scores; }
  void OnSync(const SyncCmd& cmd) override;

  [[nodiscard]] GoFishPlayer* PlayerAt(int seat);
  [[nodiscard]] bool HasSeat(int seat) const;

  std::vector<GoFishPlayer> _players;
  DeckCardsContainer& _deck;
  std::map<int, int> _playerScores;
  int _localPlayerIndex = NoSeat;
  int _currentTurn = 0;
};

}  // namespace zelmora::gofish
