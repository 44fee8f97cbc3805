#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standin/room/command_text.h"
#include "standin/room/rooms.h"

namespace zelmora::standin {

/// A client's end of a room connection, without a socket.
class RoomLine {
 public:
  /// The server's end of a new connection; the packets of the last one are forgotten.
  std::unique_ptr<Connection> Dial() {
    _state = std::make_shared<State>();
    return std::make_unique<ServerEnd>(_state);
  }

  void Write(const std::string& packet) {
    ASSERT_TRUE(IsOpen());
    const auto onText = _state->Peer->OnText;
    onText(packet);
  }
  void Introduce(char idDigit = 'a') {
    _sentId = 0;
    Write(std::string(32, idDigit));
  }
  void Command(const std::string& text) { Write('R' + std::to_string(++_sentId) + ";0;" + text); }

  bool IsOpen() const { return _state->Peer != nullptr; }
  const std::string& CloseReason() const { return _state->CloseReason; }
  std::vector<std::string> TakePackets() { return std::exchange(_state->Packets, {}); }

  /// The classes of the commands that came since the last look.
  std::vector<std::string> TakeCommands() {
    std::vector<std::string> names;
    for (const std::string& packet : TakePackets()) {
      if (packet.starts_with('R')) names.push_back(CommandNameOf(packet));
    }
    return names;
  }

 private:
  struct State {
    Connection* Peer = nullptr;
    std::vector<std::string> Packets;
    std::string CloseReason;
  };

  struct ServerEnd : Connection {
    explicit ServerEnd(std::shared_ptr<State> state) : Shared(std::move(state)) { Shared->Peer = this; }
    ~ServerEnd() override { Shared->Peer = nullptr; }
    void Send(const std::string& text) override { Shared->Packets.push_back(text); }
    void Close(const std::string& reason) override { Shared->CloseReason = reason; }
    void Cut() override {}

    std::shared_ptr<State> Shared;
  };

  std::shared_ptr<State> _state;
  int _sentId = 0;
};

/// Rooms with "ava" at seat 0, on a clock that is stepped by hand.
class RoomFixture : public testing::Test, private Ledger {
 protected:
  ~RoomFixture() override { EXPECT_THAT(violations.All(), testing::IsEmpty()); }

  void Connect(RoomLine& line, const std::string& userId) { rooms.Join(setup.Id, userId, line.Dial()); }

  void SitDown() {
    rooms.Open(setup);
    Connect(ava, "ava");
    ava.Introduce();
  }

  void RunUntil(const std::function<bool()>& done) {
    const auto limit = clock.Elapsed() + std::chrono::hours(2);
    while (!done() && clock.NextDue() && clock.Elapsed() < limit) clock.Advance(*clock.NextDue() - clock.Elapsed());
    ASSERT_TRUE(done());
  }
  void RunToAvasMove() {
    RunUntil([this] { return rooms.AwaitsPerson(); });
  }
  void RunToTheEnd() {
    RunUntil([this] { return rooms.Game().IsFinished(); });
  }

  /// A member of the last command of a class that went to a person.
  boost::json::value LastSent(std::string_view command, std::string_view pointer) const {
    const auto texts = rooms.Sent(command);
    return boost::json::parse(texts.at(texts.size() - 1)).at_pointer(pointer);
  }

  platform::ManualClock clock;
  Violations violations;
  Rooms rooms{clock, *this, violations};
  RoomSetup setup{.Id = "room", .Seats = {"ava", "bot-1", "bot-2", "bot-3"}, .Seed = 7};
  RoomLine ava;
  std::vector<MatchOutcome> settled;
  std::vector<std::string> refunded;
  /// The trump of each hand that a person has won.
  std::vector<int> handsWon;

 private:
  boost::json::object Settle(const RoomSetup&, const MatchOutcome& outcome) override {
    settled.push_back(outcome);
    return {{"UserId", outcome.UserId}, {"CoinsBefor", 100}, {"CoinsAfter", outcome.Won ? 300 : 100}};
  }
  void Refund(const RoomSetup&, const std::string& userId) override { refunded.push_back(userId); }
  void BookHand(const RoomSetup&, const std::string&, int trump) override { handsWon.push_back(trump); }
};

/// `text` with its first `part` replaced.
inline std::string Replaced(std::string text, std::string_view part, std::string_view replacement) {
  return text.replace(text.find(part), part.size(), replacement);
}

}  // namespace zelmora::standin
