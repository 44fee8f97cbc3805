#pragma once

#include <array>
#include <optional>

#include "standin/hokm/hokm_state.h"
#include "standin/hokm/hokm_wire.h"
#include "standin/room/table.h"

namespace zelmora::standin {

/// Runs a Hokm match from Init to the results.
class HokmTable : public Table {
 public:
  using Table::Table;

  void Receive(int seat, const std::string& command) override;

  const HokmState& State() const { return _state; }
  /// Offers a seat three canned phrases that fit whoever has just cut a trick.
  void OfferPhrases(int seat, int cutter);

 private:
  void Begin() override;
  void AnnounceDeparture(int seat, Departure reason) override;

  void CrownHakem(Pause pause);
  void DealFirstCards();
  void CallTrump(int trump);
  void AwaitCard(Pause leadIn = {});
  void Play(Card card);
  void FinishTrick();
  void FinishHand(int team);
  void FinishMatch(int team);

  void Handle(int seat, hokm_wire::CallTrump call);
  void Handle(int seat, hokm_wire::PlayCard play);
  void Handle(int seat, hokm_wire::AskForSync request);
  void Handle(int seat, hokm_wire::Leave);
  void RefuseAndResync(int seat, const std::string& reason);
  void SendOwedSyncs();
  void TellWhyGone(int seat, Departure reason);

  int Setting(std::string_view member) const;
  bool AllowsNoTrump() const;
  std::optional<int> ForcedTrump() const;
  bool IsBetweenResults() const;

  boost::json::object _config;
  HokmState _state;
  std::array<Cards, SeatCount> _secondDeal;
  bool _phrasesOffered = false;
  /// What each team has achieved so far.
  std::array<MatchOutcome, 2> _achieved;
  std::array<std::optional<hokm_wire::AskForSync>, SeatCount> _owedSyncs;
};

}  // namespace zelmora::standin
