/*
 * Applies the server's commands to a local copy of the table: hands, scores, the turn and the draw
 * count, which lives in a container held by reference. Most commands carry a change, while a sync
 * overwrites the figures outright. A hand is touched only after its seat has been found by index.
 * The hash condenses the whole state into a string, by which a caller can tell that the two sides
 * have drifted apart.
 */
#include "gofish/mirror/client_logic.h"

#include "gofish/mirror/sync_go_fish_dto.h"

namespace zelmora::gofish {
namespace {

/// The seats without which a command means nothing.
struct ActingSeats {
  using Seats = std::vector<int>;

  Seats operator()(const ChangeTurnCmd& cmd) const { return {cmd.CurrentPlayerIndex}; }
  Seats operator()(const RequestCardCmd& cmd) const { return {cmd.SenderIndex, cmd.TargetIndex}; }
  Seats operator()(const RespondToCardRequestCmd& cmd) const { return {cmd.RequesterIndex, cmd.TargetIndex}; }
  Seats operator()(const DrawCardCmd& cmd) const { return {cmd.PlayerIndex}; }
  Seats operator()(const CompleteSetCollectedCmd& cmd) const { return {cmd.PlayerIndex}; }
  // Any other command gets an empty list, for which `all_of` in KnowsSeatsOf answers true, so it
  // passes.
  Seats operator()(const auto&) const { return {}; }
};

}  // namespace

ClientLogic::ClientLogic(const std::vector<GoFishUser>& users, const QString& localUserId, DeckCardsContainer& deck)
    : _deck(deck) {
  for (const GoFishUser& user : users) _players.push_back({.User = user});
  // The hash lists scores and hand sizes in this order, so it must be the seat order.
  std::ranges::stable_sort(_players, {}, &GoFishPlayer::Index);
  const auto local = std::ranges::find(_players, localUserId, &GoFishPlayer::GetUserId);
  if (local != _players.end()) _localPlayerIndex = local->Index();
}

int ClientLogic::ScoreOf(int seat) const {
  const auto score = _playerScores.find(seat);
  return score == _playerScores.end() ? 0 : score->second;
}

// Turn 1, 20 cards in the pile, scores 2 and 0 and hands of 5 and 4 give "1202054". A seat without
// a score still adds its 0, otherwise the figures after it would shift.
QString ClientLogic::GetSyncGameHash() const {
  SyncGoFishDto state{.TurnIndex = _currentTurn, .DeckCount = DeckCount()};
  for (const GoFishPlayer& player : _players) {
    state.PlayerScores.push_back(ScoreOf(player.Index()));
    state.PlayerCardsCount.push_back(player.HandCount());
  }
  return state.GetHash();
}

bool ClientLogic::KnowsSeatsOf(const GoFishCommand& command) const {
  return std::ranges::all_of(std::visit(ActingSeats(), command), [this](int seat) { return HasSeat(seat); });
}

void ClientLogic::OnStartGame(const StartGameCmd& cmd) {
  // A deal that is sent twice must not double the hands.
  for (const GoFishPlayerInitData& deal : cmd.PlayersInitData) {
    if (GoFishPlayer* player = PlayerAt(deal.PlayerIndex)) player->Hand = deal.Hand;
  }
  _deck.CurrentDeckCount = cmd.DeckCount;
}

void ClientLogic::OnChangeTurn(const ChangeTurnCmd& cmd) {
  if (HasSeat(cmd.CurrentPlayerIndex)) _currentTurn = cmd.CurrentPlayerIndex;
}

void ClientLogic::OnRespondToCardRequest(const RespondToCardRequestCmd& cmd) {
  GoFishPlayer* requester = PlayerAt(cmd.RequesterIndex);
  GoFishPlayer* target = PlayerAt(cmd.TargetIndex);
  // On a "go fish" no card changes hands; the draw arrives as a command of its own.
  if (cmd.IsGoFish || !requester || !target) return;
  requester->AddCard(cmd.GivenCards);
  target->RemoveCards(cmd.GivenCards);
}

void ClientLogic::OnDrawCard(const DrawCardCmd& cmd) {
  GoFishPlayer* player = PlayerAt(cmd.PlayerIndex);
  if (!player) return;
  player->AddCard(cmd.Card);
  --_deck.CurrentDeckCount;
}

void ClientLogic::OnCollectSet(const CompleteSetCollectedCmd& cmd) {
  GoFishPlayer* player = PlayerAt(cmd.PlayerIndex);
  if (!player) return;
  player->RemoveCardsOfRank(cmd.CompletedRank);
  _playerScores[cmd.PlayerIndex] = cmd.Score;
}

// Scores are cleared first, so a seat that the state leaves out reads as 0 afterwards, though its
// hand stays as it was.
void ClientLogic::OnSync(const SyncCmd& cmd) {
  _currentTurn = cmd.PlayerTurnIndex;
  _deck.CurrentDeckCount = cmd.DeckCount;
  _playerScores.clear();
  for (const GoFishSyncPlayerData& seat : cmd.PlayersData) {
    _playerScores[seat.Index] = seat.Score;
    if (GoFishPlayer* player = PlayerAt(seat.Index)) player->Hand = seat.Hand;
  }
}

GoFishPlayer* ClientLogic::PlayerAt(int seat) {
  const auto player = std::ranges::find(_players, seat, &GoFishPlayer::Index);
  return player == _players.end() ? nullptr : &*player;
}

bool ClientLogic::HasSeat(int seat) const {
  return std::ranges::find(_players, seat, &GoFishPlayer::Index) != _players.end();
}

}  // namespace zelmora::gofish
