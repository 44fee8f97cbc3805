/*
 * Plays the tutorial match through its command bus and checks the commands that come out. The
 * subscription records each compiled command, Move answers as the local player when the last
 * command or the board calls for it, and All picks out one kind of command. A match has to be
 * opened before Move is called, because Move reads the last recorded command.
 */
#include "hokm/tutorial/tutorial_logic.h"

#include "../match/table_fixture.h"
#include "support/loop_test.h"

namespace zelmora::hokm {
namespace {

class TutorialLogicTest : public test::LoopTest {
 protected:
  void Open(int handPerMatch) {
    InitCmd init = TutorialLogic::Opening(u"me"_s);
    init.Config.HandPerMatch = handPerMatch;
    Table.HokmCommandBus.Process(init);
  }

  /// Makes the player's move, if one is due.
  void Move() {
    const HokmPlayer& player = Table.PlayerAt(TutorialLogic::LocalPlayerAddress);
    if (std::holds_alternative<TrumpCallerCmd>(Commands.back())) {
      Table.HokmCommandBus.SendCommand(TrumpSelectCmd{.Trump = TutorialLogic::ScriptedTrump});
    } else if (Table.GameState() == EGameState::CardPlay && Table.Board.DeckCount() == 0 &&
               Table.TurnIndex().Address() == player.Address && Table.Board.PlayedCards.size() < SeatCount &&
               std::max(Table.TeamAt(0).Tricks, Table.TeamAt(1).Tricks) < Table.CurrentConfig().TricksPerRound) {
      Table.HokmCommandBus.SendCommand(PlayCardCmd{.HokmCardData = Table.PlayableCards(player.Deck, player).at(0)});
    }
  }

  template <class Cmd>
  std::vector<Cmd> All() const {
    std::vector<Cmd> found;
    for (const HokmCommand& command : Commands) {
      if (const auto* cmd = std::get_if<Cmd>(&command)) found.push_back(*cmd);
    }
    return found;
  }

  TutorialLogic Table;
  std::vector<HokmCommand> Commands;
  // Declared last, so that Table and Commands exist before it listens and it is destroyed before
  // them.
  Subscription Noting = Table.HokmCommandBus.OnCommandCompiled.Listen(
      [this](const HokmCommand& command) { Commands.push_back(command); });
};

TEST_F(TutorialLogicTest, EachSignalLetsOneMoveGoOn) {
  Open(1);
  Advance(10s);
  EXPECT_EQ(Commands.size(), 1);
  // Two steps are released: one command follows at once and the next after the 750 ms.
  Table.StepComplete(2, 750ms);
  EXPECT_EQ(Commands.size(), 2);
  Advance(750ms);
  EXPECT_EQ(Commands.size(), 3);

  // The match is waiting for the trump here, not for a signal, so the second deal needs a new
  // signal after the choice.
  Table.StepComplete(1, 0ms);
  Move();
  Advance(10s);
  EXPECT_THAT(All<SecondDealCmd>(), testing::IsEmpty()) << "A signal that nothing waited for is not kept.";
}

TEST_F(TutorialLogicTest, ThreeTricksAreScriptedAndTheRestOfTheMatchFollowsTheRules) {
  // A fixed seed keeps the unscripted part of the match the same on each run.
  Random::Shared().Seed(3);
  Open(2);
  Table.UnlockWait();
  // The check runs before the command takes effect, while the card is still in the player's hand.
  const auto checking = Table.HokmCommandBus.OnCommandPreCompile.Listen([this](const HokmCommand& command) {
    const auto* play = std::get_if<PlayCardCmd>(&command);
    if (!play) return;
    const HokmPlayer& player = Table.PlayerAt(play->Sender);
    EXPECT_TRUE(player.HasCard(play->HokmCardData) && Table.IsCardPlayable(play->HokmCardData, player));
  });
  // The bound keeps a match that gets stuck from looping for ever.
  for (int move = 0; move < 1000 && All<EndGameCmd>().empty(); ++move) {
    Move();
    Advance(500ms);
  }

  const auto tricks = All<RoundResultCmd>();
  ASSERT_GE(tricks.size(), 14);
  EXPECT_EQ((CardList{tricks[0].Winner.Key, tricks[1].Winner.Key, tricks[2].Winner.Key}), Cards(u"AD AC 6C"_s));
  const auto deals = All<InitialDealCmd>();
  ASSERT_GE(deals.size(), 2);
  EXPECT_EQ(deals[0].InitialDeck.at({0, 0}), Cards(u"QC AD 2C 2S KC"_s));
  EXPECT_NE(deals[1].InitialDeck, deals[0].InitialDeck);
  // Five cards from the first deal and eight from the second make a hand of 13.
  for (const SecondDealCmd& deal : All<SecondDealCmd>())
    EXPECT_THAT(deal.Cards, testing::Each(testing::Pair(testing::_, testing::SizeIs(8))));
  ASSERT_EQ(All<EndGameCmd>().size(), 1);
  EXPECT_EQ(Table.TeamAt(All<EndGameCmd>()[0].WinnerTeamIndex).Score, 2);
}

}  // namespace
}  // namespace zelmora::hokm
