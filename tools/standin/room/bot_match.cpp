/*
 * Plays four bots against each other on a clock that nothing here advances, so the match moves on
 * through `Step` until it answers false.
 */
#include "standin/room/bot_match.h"

#include "standin/room/table.h"

namespace zelmora::standin {
namespace {

struct Transcript : TableOutlet {
  void Deliver(Audience audience, const std::string& command) override {
    if (audience.test(0)) Commands.push_back(command);
  }
  boost::json::object Settle(const MatchOutcome&) override { return {}; }
  bool IsPresent(int) const override { return true; }

  std::vector<std::string> Commands;
};

}  // namespace

std::vector<std::string> PlayBotMatch(GameMode game, std::uint64_t seed, TableScript script) {
  const RoomSetup setup{.Game = game,
                        .MatchConfig = {{"IsSerasNarasActive", true}},
                        .Seats = {"bot-0", "bot-1", "bot-2", "bot-3"},
                        .Seed = seed};
  platform::ManualClock clock;
  // The clock and the transcript are declared before the table, so they outlive it.
  Transcript transcript;
  const auto table = MakeTable(clock, setup, script, transcript);
  table->SetPaused(true);
  table->Start();
  while (table->Step()) {
  }
  // A member is not moved from implicitly on return, so without `std::move` the list would be
  // copied.
  return std::move(transcript.Commands);
}

}  // namespace zelmora::standin
