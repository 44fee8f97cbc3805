/*
 * Feeds game commands to the client's mirror of a match and compares its state hash after each
 * step. The hash joins the turn, the deck count, the scores and the hand sizes, so one string
 * shows what a command changed. Small cases are written out by hand for two seats, and whole bot
 * matches then check the mirror against the hashes that the server sends.
 */
#include "gofish/mirror/client_logic.h"

#include <gmock/gmock.h>

#include "gofish/commands/go_fish_command_serializer.h"
#include "gofish/mirror/sync_go_fish_dto.h"
#include "standin/room/bot_match.h"
#include "support/printers.h"

namespace zelmora::gofish {
namespace {

using enum records::Suit;
using testing::ElementsAre;

class GoFishMirror : public testing::Test {
 protected:
  void Deal() {
    // The seats arrive in reverse: seat 1 gets three cards and seat 0 gets one. The hash is then
    // 0200013: turn 0, deck 20, scores 0 and 0, hands 1 and 3.
    Mirror.HandleCommand(StartGameCmd{
        .PlayersInitData = {{{{7, Hearts}, {7, Clubs}, {9, Clubs}}, 1}, {{{7, Spades}}, 0}}, .DeckCount = 20});
  }

  QString HashAfter(const GoFishCommand& command) {
    Mirror.HandleCommand(command);
    return Mirror.GetSyncGameHash();
  }

  // The mirror is built with this deck, so the deck must be declared first.
  DeckCardsContainer Deck;
  ClientLogic Mirror{{GoFishUser(u"me"_s, 1, 0), GoFishUser(u"bot-1"_s, 0, 0)}, u"me"_s, Deck};
};

TEST_F(GoFishMirror, TheHashIsTheFiguresJoined) {
  // Turn 1, deck 18, scores 0 and 1, hands 7 and 6, joined without separators.
  EXPECT_EQ((SyncGoFishDto{1, 18, {0, 1}, {7, 6}}.GetHash()), u"1180176"_s);
  EXPECT_EQ(Mirror.GetSyncGameHash(), u"0320000"_s);
}

TEST_F(GoFishMirror, KnowsTheLocalSeatBeforeTheDeal) {
  EXPECT_EQ(Mirror.LocalPlayerIndex(), 1);
}

TEST_F(GoFishMirror, FollowsTheMovesOfAGame) {
  Deal();
  // Dealing again replaces the hands; adding to them would show 2 and 6 cards.
  Deal();
  EXPECT_EQ(HashAfter(ChangeTurnCmd{.CurrentPlayerIndex = 1}), u"1200013"_s);

  RespondToCardRequestCmd answer{.RequesterIndex = 1, .TargetIndex = 0, .IsGoFish = true, .GivenCards = {{7, Spades}}};
  // While IsGoFish is set the listed cards are ignored. Without it the seven moves over, and the
  // hands go from 1 and 3 to 0 and 4.
  EXPECT_EQ(HashAfter(answer), u"1200013"_s);
  answer.IsGoFish = false;
  EXPECT_EQ(HashAfter(answer), u"1200004"_s);
  EXPECT_EQ(HashAfter(DrawCardCmd{.PlayerIndex = 1, .Card = {7, Diamonds}, .IsRequestedCardDrawn = true}),
            u"1190005"_s);
  EXPECT_EQ(HashAfter(UpdateScoresCmd{.Scores = {{1, 5}}}), u"1190505"_s);
  // The four sevens leave the hand, 5 - 4 = 1, and the score becomes the 3 in the command, not 5 +
  // 3.
  EXPECT_EQ(HashAfter(CompleteSetCollectedCmd{.PlayerIndex = 1, .CompletedRank = 7, .Score = 3}), u"1190301"_s);
  // Seat 1 is not listed, so its score falls to 0.
  EXPECT_EQ(HashAfter(UpdateScoresCmd{.Scores = {{0, 2}}}), u"1192001"_s);
  EXPECT_THAT(Mirror.Players()[1].Hand, ElementsAre(GoFishCardData{9, Clubs}));
}

TEST_F(GoFishMirror, ASeatThatASyncLeavesOutKeepsItsHandAndLosesItsScore) {
  Deal();
  Mirror.HandleCommand(UpdateScoresCmd{.Scores = {{1, 5}}});
  const SyncCmd sync{.PlayersData = {{.Score = 4, .Index = 0, .Hand = {{2, Clubs}, {3, Clubs}}}, {.Index = 9}},
                     .DeckCount = 11};
  // Seat 0 takes score 4 and two cards; seat 1 keeps its three cards but drops from 5 to 0. The
  // entry for seat 9 has no effect.
  EXPECT_EQ(HashAfter(sync), u"0114023"_s);
}

TEST_F(GoFishMirror, IgnoresTheMovesOfUnknownSeats) {
  Deal();
  // One unknown seat is enough to drop a command: in the third, seat 0 exists and still keeps its
  // seven.
  for (const auto& command : std::initializer_list<GoFishCommand>{
           ChangeTurnCmd{.CurrentPlayerIndex = 9}, DrawCardCmd{.PlayerIndex = -1, .Card = {2, Clubs}},
           RespondToCardRequestCmd{.RequesterIndex = 9, .TargetIndex = 0, .GivenCards = {{7, Spades}}},
           CompleteSetCollectedCmd{.PlayerIndex = 2, .CompletedRank = 7, .Score = 1}}) {
    EXPECT_FALSE(Mirror.KnowsSeatsOf(command));
    EXPECT_EQ(HashAfter(command), u"0200013"_s);
  }
}

/// Each run plays a tenth of a thousand games.
class GoFishMirrorAndServer : public testing::TestWithParam<int> {};

TEST_P(GoFishMirrorAndServer, AgreeOnTheHashAtEveryTurn) {
  std::vector<GoFishUser> bots;
  for (int seat = 0; seat < 4; ++seat) bots.emplace_back(u"bot-%1"_s.arg(seat), seat, 0);

  // Steps of ten from starts 0 to 9 cover each seed below 1000 once, and let the runs be spread
  // out.
  for (int seed = GetParam(); seed < 1000; seed += 10) {
    DeckCardsContainer deck;
    ClientLogic mirror(bots, u"bot-0"_s, deck);
    for (const std::string& text : standin::PlayBotMatch(standin::GameMode::GoFish, seed)) {
      const GoFishCommand command = GoFishCommandSerializer::Read(QString::fromStdString(text));
      mirror.HandleCommand(command);
      // The hash comes with a change of turn and is compared after the command is applied, so it
      // already counts the new player.
      if (const auto* turn = std::get_if<ChangeTurnCmd>(&command)) {
        ASSERT_EQ(mirror.GetSyncGameHash(), turn->GameStateHash) << "seed " << seed;
      }
    }
    // A finished game has given out all thirteen ranks at a point each.
    ASSERT_EQ(mirror.ScoreOf(0) + mirror.ScoreOf(1) + mirror.ScoreOf(2) + mirror.ScoreOf(3), 13) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoFishMirrorAndServer, testing::Range(0, 10));

}  // namespace
}  // namespace zelmora::gofish
