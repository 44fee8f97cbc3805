#include <array>
#include <bit>
#include <set>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "standin/room/bot_match.h"

namespace zelmora::standin {
namespace {

/// Follows a match by its command texts alone, and fails the test at anything against the rules.
class HokmReferee {
 public:
  void Follow(const std::string& text) {
    ASSERT_FALSE(Ended);
    const auto command = boost::json::parse(text);
    switch (Number(command.at("Type"))) {
      case 0:
        _turn = SeatOf(command.at("Caller"));
        if (_hakem >= 0) EXPECT_EQ(_turn, _hakem);
        _hakem = _turn;
        return;
      case 1:
        _trump = Number(command.at("Trump"));
        Trumps.insert(_trump);
        return;
      case 2:
        return Play(command);
      case 3:
        return TakeTrick(command);
      case 6:
        TakeDeal(command.at("Cards"), 13);
        EXPECT_EQ(std::popcount(_hands[0] | _hands[1] | _hands[2] | _hands[3]), 52);
        return;
      case 7:
        return ScoreHand(command);
      case 8:
        _hands = {};
        return TakeDeal(command.at("InitialDeck"), 5);
      case 9:
        Ended = true;
        EXPECT_GE(_scores.at(Number(command.at("WinnerTeamIndex"))), Goal);
    }
  }

  static constexpr int Goal = 2;
  bool Ended = false;
  std::set<int> Trumps;
  std::set<int> WinStatuses;

 private:
  static constexpr int Next[] = {3, 2, 0, 1};

  static int Number(const boost::json::value& value) { return static_cast<int>(value.as_int64()); }
  static int SeatOf(const boost::json::value& address) {
    return (address.as_string()[1] - '0') * 2 + address.as_string()[3] - '0';
  }
  static std::uint64_t SuitBits(int suit) { return 0xFFFFULL << 16 * (suit - 1); }
  static std::uint64_t BitOf(const boost::json::value& card) {
    return 1ULL << (16 * (Number(card.at("Suit")) - 1) + Number(card.at("Rank")));
  }

  int ValueOf(int rank, int suit) const {
    if (suit == _trump) return rank * 100;
    if (suit != _lead) return -1;
    if (_trump == 5) return rank % 13;
    return _trump < 5 || (_trump == 7 && rank == 13) ? rank : 13 - rank;
  }

  void TakeDeal(const boost::json::value& deal, int handSize) {
    for (const char* address : {"{0,0}", "{0,1}", "{1,0}", "{1,1}"}) {
      auto& hand = _hands.at(SeatOf(address));
      for (const auto& card : deal.at(address).at("$values").as_array()) hand |= BitOf(card);
      EXPECT_EQ(std::popcount(hand), handSize);
    }
  }

  void Play(const boost::json::value& command) {
    const auto& card = command.at("HokmCardData");
    const int suit = Number(card.at("Suit"));
    if (_played++ == 0) _lead = suit;
    auto& hand = _hands.at(_turn);
    ASSERT_TRUE(SeatOf(command.at("Sender")) == _turn && (hand & BitOf(card))) << command;
    ASSERT_TRUE(suit == _lead || !(hand & SuitBits(_lead))) << "does not follow suit: " << command;
    hand &= ~BitOf(card);
    _best = std::max(_best, {ValueOf(Number(card.at("Rank")), suit), _turn});
    _turn = Next[_turn];
  }

  void TakeTrick(const boost::json::value& command) {
    ASSERT_TRUE(std::exchange(_played, 0) == 4 && _tricks[0] < 7 && _tricks[1] < 7);
    _turn = std::exchange(_best, {-1, 0}).second;
    ++_tricks.at(_turn / 2);
    EXPECT_EQ(SeatOf(command.at("Winner").at("Value").at("Address")), _turn);
    std::string hash;
    for (const int part : {_tricks[0], _tricks[1], _turn / 2, _turn % 2, std::popcount(_hands.at(_turn))}) {
      hash += std::to_string(part);
    }
    EXPECT_EQ(command.at("GameStateHash").as_string(), hash);
  }

  void ScoreHand(const boost::json::value& command) {
    const int team = Number(command.at("WinnerTeamIndex"));
    ASSERT_TRUE(_tricks.at(team) == 7 && _scores[0] < Goal && _scores[1] < Goal);
    const int status = _tricks.at(1 - team) > 0 ? 0 : team == _hakem / 2 ? 1 : 2;
    EXPECT_EQ(Number(command.at("WinStatus")), status);
    EXPECT_EQ(Number(command.at("NewScore")), _scores.at(team) += status + 1);
    WinStatuses.insert(status);
    if (team != _hakem / 2) _hakem = Next[_hakem];
    _tricks = {};
  }

  std::array<std::uint64_t, 4> _hands{};
  std::array<int, 2> _tricks{};
  std::array<int, 2> _scores{};
  std::pair<int, int> _best{-1, 0};
  int _hakem = -1;
  int _turn = 0;
  int _trump = 0;
  int _lead = 0;
  int _played = 0;
};

TEST(HokmMatches, AThousandSeededMatchesEndLegally) {
  std::set<int> trumps;
  std::set<int> winStatuses;
  for (int seed = 0; seed < 1000; ++seed) {
    HokmReferee referee;
    for (const auto& text : PlayBotMatch(GameMode::Hokm, seed, {.HandPerMatch = HokmReferee::Goal})) {
      referee.Follow(text);
    }
    ASSERT_TRUE(referee.Ended && !HasFailure()) << "seed " << seed;
    trumps.merge(referee.Trumps);
    winStatuses.merge(referee.WinStatuses);
  }
  EXPECT_EQ(trumps.size(), 7U);
  EXPECT_EQ(winStatuses.size(), 3U);
}

TEST(HokmMatches, ASeedReplaysExactly) {
  const auto match = PlayBotMatch(GameMode::Hokm, 1);
  EXPECT_TRUE(match == PlayBotMatch(GameMode::Hokm, 1));
  EXPECT_FALSE(match == PlayBotMatch(GameMode::Hokm, 2));
}

}  // namespace
}  // namespace zelmora::standin
