#pragma once

#include <optional>

#include "standin/gofish/go_fish_state.h"
#include "standin/gofish/go_fish_wire.h"
#include "standin/room/table.h"

namespace zelmora::standin {

/// Runs a Go Fish match. A seat that gets the rank it asked for, from a hand or from the pile, asks again; one whose
/// hand is empty spends a turn on a draw. The most sets win, and a tie has several winners.
class GoFishTable : public Table {
 public:
  using Table::Table;

  void Receive(int seat, const std::string& command) override;

  const GoFishState& State() const { return _state; }

 private:
  void Begin() override;
  void AnnounceDeparture(int seat, Departure reason) override;

  void BeginTurn(int seat);
  void Ask(GoFishState::Ask ask);
  void Answer(GoFishState::Ask ask);
  void Draw(std::optional<int> askedRank);
  void CollectSetsAndPassTo(int seat);
  void FinishMatch();

  void Handle(int seat, GoFishState::Ask ask);
  void Handle(int seat, go_fish_wire::AskForSync);
  void Handle(int seat, go_fish_wire::Leave);

  GoFishState _state;
};

}  // namespace zelmora::standin
