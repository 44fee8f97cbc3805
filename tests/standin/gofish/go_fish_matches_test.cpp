#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "standin/room/bot_match.h"

namespace zelmora::standin {
namespace {

/// Follows a match by its command texts alone, and fails the test at anything against the rules.
class GoFishReferee {
 public:
  void Follow(const std::string& text) {
    ASSERT_FALSE(Ended);
    const auto command = boost::json::parse(text);
    const int type = Number(command, "Type");
    const int previous = std::exchange(_previousType, type);
    switch (type) {
      case 0:
        return Start(command);
      case 1:
        return ChangeTurn(command);
      case 2:
        _rank = Number(command, "RequestedCardRank");
        _target = Number(command, "TargetIndex");
        ASSERT_TRUE(previous == 1 && Number(command, "SenderIndex") == _turn && _target != _turn) << command;
        ASSERT_TRUE(_hands.at(_turn) & RankBits(_rank)) << command;
        return;
      case 3:
        return Answer(command);
      case 4:
        ASSERT_TRUE(previous == 3 ? _passes : previous == 1 && _hands.at(_turn) == 0) << command;
        return Draw(command, previous == 3);
      case 5:
        return Collect(command);
      case 7:
        Ended = true;
        EXPECT_EQ(std::reduce(_scores.begin(), _scores.end()), 13);
        EXPECT_EQ(command.at("EndGameResult").at("IsWin"), _scores[0] == std::ranges::max(_scores));
    }
  }

  bool Ended = false;

 private:
  static int Number(const boost::json::value& object, const char* member) {
    return static_cast<int>(object.at(member).as_int64());
  }
  static std::uint64_t RankBits(int rank) { return 0xFULL << 4 * rank; }
  static std::uint64_t BitOf(const boost::json::value& card) {
    return 1ULL << (4 * Number(card, "Rank") + Number(card, "Suit") - 1);
  }
  static std::uint64_t BitsOf(const boost::json::value& cards) {
    std::uint64_t bits = 0;
    for (const auto& card : cards.at("$values").as_array()) bits |= BitOf(card);
    return bits;
  }
  int PileSize() const { return 52 - std::popcount(_seen); }

  void Start(const boost::json::value& command) {
    for (const auto& player : command.at("PlayersInitData").as_array()) {
      _seen |= _hands.at(Number(player, "PlayerIndex")) = BitsOf(player.at("Hand"));
    }
    EXPECT_EQ(PileSize(), 32);
    EXPECT_EQ(Number(command, "DeckCount"), 32);
  }

  void ChangeTurn(const boost::json::value& command) {
    int expected = _turn < 0 ? Number(command, "CurrentPlayerIndex") : (_turn + std::exchange(_passes, false)) % 4;
    for (int skipped = 0; skipped < 4 && PileSize() == 0 && _hands.at(expected) == 0; ++skipped) ++expected %= 4;
    _turn = Number(command, "CurrentPlayerIndex");
    std::string hash = std::to_string(expected) + std::to_string(PileSize());
    for (const int score : _scores) hash += std::to_string(score);
    for (const auto hand : _hands) hash += std::to_string(std::popcount(hand));
    ASSERT_TRUE(_turn == expected && command.at("GameStateHash").as_string() == hash) << hash << command;
  }

  void Answer(const boost::json::value& command) {
    const auto given = _hands.at(_target) & RankBits(_rank);
    _passes = given == 0;
    ASSERT_TRUE(BitsOf(command.at("GivenCards")) == given && command.at("IsGoFish") == _passes) << command;
    _hands.at(_target) &= ~given;
    _hands.at(_turn) |= given;
  }

  void Draw(const boost::json::value& command, bool asked) {
    const auto card = BitOf(command.at("Card"));
    const bool lucky = asked && (card & RankBits(_rank));
    ASSERT_TRUE(!(_seen & card) && command.at("IsRequestedCardDrawn") == lucky) << command;
    _seen |= card;
    _hands.at(Number(command, "PlayerIndex")) |= card;
    _passes = asked && !lucky;
  }

  void Collect(const boost::json::value& command) {
    const int seat = Number(command, "PlayerIndex");
    const auto set = RankBits(Number(command, "CompletedRank"));
    EXPECT_EQ(_hands.at(seat) & set, set);
    EXPECT_EQ(Number(command, "Score"), ++_scores.at(seat));
    _hands.at(seat) &= ~set;
  }

  std::array<std::uint64_t, 4> _hands{};
  std::array<int, 4> _scores{};
  std::uint64_t _seen = 0;
  int _previousType = -1;
  int _turn = -1;
  int _target = 0;
  int _rank = 0;
  bool _passes = false;
};

TEST(GoFishMatches, AThousandSeededMatchesEndLegally) {
  for (int seed = 0; seed < 1000; ++seed) {
    GoFishReferee referee;
    for (const auto& text : PlayBotMatch(GameMode::GoFish, seed)) referee.Follow(text);
    ASSERT_TRUE(referee.Ended && !HasFailure()) << "seed " << seed;
  }
}

TEST(GoFishMatches, ASeedReplaysExactly) {
  const auto match = PlayBotMatch(GameMode::GoFish, 1);
  EXPECT_TRUE(match == PlayBotMatch(GameMode::GoFish, 1));
  EXPECT_FALSE(match == PlayBotMatch(GameMode::GoFish, 2));
}

}  // namespace
}  // namespace zelmora::standin
