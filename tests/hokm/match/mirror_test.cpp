#include <set>

#include <gtest/gtest.h>

#include "hokm/match/commands/hokm_command_serializer.h"
#include "hokm/match/table_fixture.h"
#include "standin/room/bot_match.h"

namespace zelmora::hokm {
namespace {

constexpr int Batches = 20;
constexpr int MatchesPerBatch = 50;

/// Follows a match of the stand-in's, and holds our rules against each thing that it decides.
class Witness final : public IHokmCommandHandler {
 public:
  explicit Witness(std::set<ETrumpSuit>& trumps) : _trumps(trumps) {}

  void Follow(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      const HokmCommand command = HokmCommandSerializer::Read(QString::fromStdString(text));
      // Must come before Process: the handlers below ask whether a card may be played and who wins
      // the trick, and once the command is applied the card has left the hand and the trick the
      // board.
      OnCommand(command);
      _mirror.HokmCommandBus.Process(command);
      if (const auto* trick = std::get_if<RoundResultCmd>(&command)) {
        // A failed assertion leaves only Follow; the loop in the test then stops because of
        // HasFailure.
        ASSERT_EQ(_mirror.GetSyncGameHash(), trick->GameStateHash);
      }
    }
    // Without this, a match that broke off early would pass with all its checks met.
    EXPECT_TRUE(_ended);
  }

 private:
  void OnTrumpCaller(const TrumpCallerCmd& cmd) override {
    // The model works out the next caller by itself, and the comparison is made only while it is
    // in the Init state.
    if (_mirror.GameState() == EGameState::Init) EXPECT_EQ(_mirror.TrumpCaller(), cmd.Caller);
  }
  void OnTrumpSelect(const TrumpSelectCmd& cmd) override { _trumps.insert(cmd.Trump); }
  void OnPlayCard(const PlayCardCmd& cmd) override {
    const HokmPlayer& player = _mirror.PlayerAt(cmd.Sender);
    EXPECT_EQ(_mirror.TurnIndex().Address(), cmd.Sender);
    EXPECT_TRUE(player.HasCard(cmd.HokmCardData) && _mirror.IsCardPlayable(cmd.HokmCardData, player));
  }
  void OnRoundResult(const RoundResultCmd& cmd) override { EXPECT_EQ(_mirror.DecideTrick().Key, cmd.Winner.Key); }
  void OnEndGame(const EndGameCmd&) override { _ended = true; }

  ClientLogic _mirror;
  // Belongs to the test and outlives each Witness, so it gathers the trumps of a whole batch.
  std::set<ETrumpSuit>& _trumps;
  bool _ended = false;
};

using HokmMirror = testing::TestWithParam<int>;

TEST_P(HokmMirror, AgreesWithTheServerAfterEveryTrickInEveryTrumpMode) {
  std::set<ETrumpSuit> trumps;
  for (int match = 0; match < MatchesPerBatch && !HasFailure(); ++match) {
    // Gives each match its own seed: match 7 of batch 3 has 3 * 50 + 7 = 157. The trace names it,
    // so a failing match can be played again.
    const int seed = GetParam() * MatchesPerBatch + match;
    SCOPED_TRACE(seed);
    Witness(trumps).Follow(standin::PlayBotMatch(standin::GameMode::Hokm, seed, {.HandPerMatch = 2}));
  }
  // Every batch has to meet all seven trump modes, or some of the rules would have gone unchecked.
  EXPECT_EQ(trumps.size(), 7);
}

INSTANTIATE_TEST_SUITE_P(AThousandMatches, HokmMirror, testing::Range(0, Batches));

}  // namespace
}  // namespace zelmora::hokm
