#pragma once

#include <span>
#include <vector>

#include "hokm/match/commands/hokm_command_bus.h"
#include "hokm/match/model/board.h"
#include "hokm/match/model/game_state.h"
#include "hokm/match/model/turn_index.h"
#include "platform/async/owner.h"

namespace zelmora::hokm {

/// One Hokm table and its rules. The steps check neither the state nor the move: they apply what they are given, in
/// the order given. An address that is not at the table throws `std::out_of_range`.
class Logic : public Owner {
 public:
  /// `Init` and `Sync` replace the teams, so keep an address rather than a reference to a player.
  std::vector<Team> Teams;
  hokm::Board Board;
  hokm::HokmCommandBus HokmCommandBus;

  EGameState GameState() const { return _gameState; }
  /// The Hakem.
  PlayerAddress TrumpCaller() const { return _trumpCaller; }
  ETrumpSuit CurrentTrump() const { return _currentTrump; }
  const hokm::TurnIndex& TurnIndex() const { return _turnIndex; }
  const records::MatchConfig& CurrentConfig() const { return _currentConfig; }
  int PlayerCount() const;
  const Team& TeamAt(int teamIndex) const { return Teams.at(static_cast<std::size_t>(teamIndex)); }
  const HokmPlayer& PlayerAt(PlayerAddress address) const;

  void Init(std::vector<Team> teams, records::MatchConfig matchConfig);
  void SetTrumpCaller(PlayerAddress caller);
  void SetInitialDeal(const Deal& cards);
  void SetTrump(ETrumpSuit trump);
  void SetSecondDeal(const Deal& cards);
  void PlayCard(HokmCardData card, PlayerAddress address);
  void RoundResult(const PlayedCard& winner);
  /// Scores the hand, clears the table and passes the crown on if the Hakem's team has lost.
  void HandResult(int winnerTeamIndex, WinStatus winStatus);
  /// Takes over the server's table, except for the cards of the current trick.
  void Sync(const SyncData& data);
  void ChangeState(EGameState state) { _gameState = state; }

  /// Whoever holds the suit that was led must follow it.
  bool IsCardPlayable(HokmCardData card, const HokmPlayer& player) const;
  virtual CardList PlayableCards(std::span<const HokmCardData> cards, const HokmPlayer& player) const;
  /// The card that takes the current trick. Throws `std::out_of_range` when none has been played.
  PlayedCard DecideTrick() const;

  /// Random cards for one seat after the other, for as long as the deck has enough.
  Deal DrawForAll(int cardCount);
  /// Those of the requested cards that are still in the deck.
  Deal DrawSpecific(const Deal& requested);

  virtual void Dispose() { HokmCommandBus.Dispose(); }

 protected:
  explicit Logic(HokmCommandSender* sender) : HokmCommandBus(sender) {}

 private:
  Team& ChangeTeam(int teamIndex) { return Teams.at(static_cast<std::size_t>(teamIndex)); }
  HokmPlayer& ChangePlayer(PlayerAddress address);

  EGameState _gameState{};
  PlayerAddress _trumpCaller;
  ETrumpSuit _currentTrump{};
  hokm::TurnIndex _turnIndex;
  records::MatchConfig _currentConfig;
};

}  // namespace zelmora::hokm
