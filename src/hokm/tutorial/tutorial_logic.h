#pragma once

#include <chrono>
#include <optional>

#include "hokm/match/commands/hokm_command_handler.h"
#include "hokm/match/rules/logic.h"
#include "platform/async/task.h"

namespace zelmora::hokm {

/// A table without a server: it deals, plays for three bots and produces the room's commands itself. The first hand
/// is scripted as far as its third trick, and until `UnlockWait` each move of its own waits for a step signal.
class TutorialLogic final : public Logic, private IHokmCommandHandler, private HokmCommandSender {
 public:
  /// The player, who is the Hakem of every hand.
  static constexpr PlayerAddress LocalPlayerAddress{0, 0};
  static constexpr ETrumpSuit ScriptedTrump = ETrumpSuit::Clubs;
  static constexpr HokmCardData FirstLead{HokmCardData::Ace, Suit::Diamonds};

  /// What the player sends comes straight back, as a server would relay it.
  TutorialLogic();

  /// The command that opens a match of one hand between the user and three bots.
  static InitCmd Opening(const QString& localUserId);

  /// Gives `count` step signals, the first at once. Each lets one waiting move go on.
  Task<> StepComplete(int count, std::chrono::milliseconds delay);
  /// Ends the guided part: from now on the moves follow each other by the clock.
  void UnlockWait();

  CardList PlayableCards(std::span<const HokmCardData> cards, const HokmPlayer& player) const override;
  void Dispose() override;
  const std::shared_ptr<Lifetime>& GetLifetime() const override { return Logic::GetLifetime(); }

 private:
  void SendMessage(const HokmCommand& command) override { HokmCommandBus.Process(command); }
  void OnInit(const InitCmd& cmd) override;
  void OnInitialDeal(const InitialDealCmd& cmd) override;
  void OnTrumpCaller(const TrumpCallerCmd& cmd) override { SetTrumpCaller(cmd.Caller); }
  void OnTrumpSelect(const TrumpSelectCmd& cmd) override;
  void OnSecondDeal(const SecondDealCmd& cmd) override;
  void OnPlayCard(const PlayCardCmd& cmd) override;
  void OnRoundResult(const RoundResultCmd& cmd) override;
  void OnHandResult(const HandResultCmd& cmd) override;
  void OnSync(const SyncCmd&) override;

  /// Waits for its turn, then processes the command that `move` makes of the table as it is by then.
  Task<> Pace(std::function<HokmCommand()> move);
  Task<> WaitLock();
  void Signal();
  void PassTurn();
  InitialDealCmd DealFirstCards();
  SecondDealCmd DealRest();
  PlayCardCmd BotPlay() const;

  CancellationSource _cancellation{Token()};
  std::optional<TaskSource<>> _stepCompleted;
  bool _fixedDeal = true;
  bool _shouldWait = true;
};

}  // namespace zelmora::hokm
