/*
 * Times how long a client takes over one played card, from the compressed packet onwards. A bot
 * match is turned into numbered, deflated packets before the timing begins, and both benchmarks
 * read the same kind of frames through the same loop, which differs only in the reader it is
 * given. One reader merely inflates and parses the JSON, the least that a packet can cost; the
 * other passes it through a session and a command bus to a table.
 */
#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include "hokm/match/commands/hokm_command_serializer.h"
#include "hokm/match/rules/client_logic.h"
#include "platform/net/deflate.h"
#include "realtime/room/user_session.h"
#include "rig.h"
#include "standin/room/bot_match.h"

namespace zelmora::bench {
namespace {

constexpr qsizetype InflateLimit = 1 << 24;

struct Frame {
  QByteArray Compressed;
  bool IsCardPlay;
};

std::vector<Frame> FramesOfAMatch() {
  std::vector<Frame> frames;
  for (const std::string& command : standin::PlayBotMatch(standin::GameMode::Hokm, 1)) {
    // Counts from 1 in the order of the match: the first packet is "R1;0;" and its command, the
    // second "R2;0;" and so on.
    const std::string packet = 'R' + std::to_string(frames.size() + 1) + ";0;" + command;
    frames.push_back({Deflate(packet), command.find(".PlayCardCmd") != std::string::npos});
  }
  return frames;
}

/// Receives a whole match, and reports the time that one card play takes.
void Receive(benchmark::State& state, const std::vector<Frame>& frames,
             const std::function<void(const QByteArray&)>& read) {
  WallTime spent{};
  for (const Frame& frame : frames) {
    const auto start = WallClock::now();
    // Frames that play no card are read too, because the later ones build on them; their time is
    // just not added.
    read(frame.Compressed);
    if (frame.IsCardPlay) spent += WallClock::now() - start;
  }
  // Dividing by 1s turns milliseconds into the plain seconds that the library expects: 52 card
  // plays that took 2.6 ms together give 0.0026 / 52 = 0.00005.
  state.SetIterationTime(spent / 1s / static_cast<double>(std::ranges::count(frames, true, &Frame::IsCardPlay)));
}

void CardPlayFloor(benchmark::State& state) {
  const auto frames = FramesOfAMatch();
  for (auto _ : state) {
    Receive(state, frames, [](const QByteArray& compressed) {
      const QByteArray packet = Inflate(compressed, InflateLimit).value();
      // The parse starts at the first brace, past the packet's header, and its result is kept from
      // being optimised away.
      benchmark::DoNotOptimize(
          boost::json::parse(std::string_view(packet.begin() + packet.indexOf('{'), packet.end())));
    });
  }
}
BENCHMARK(CardPlayFloor)->UseManualTime()->Iterations(300);

void CardPlay(benchmark::State& state) {
  const ManualClock clock;
  const auto frames = FramesOfAMatch();
  for (auto _ : state) {
    // The packets are numbered from 1 again in each iteration, so each one needs a new table and
    // session. Manual timing leaves their construction out of the figure.
    hokm::ClientLogic table;
    realtime::UserSession session;
    session.SetupClient();
    session.HandlePacket(realtime::NetworkRoomPacket::Accept(session.SessionId(), 12s, 300s));
    // Subscribed before the first frame is read, since this handler is the sole way from the
    // session to the table.
    session.OnMessage.Subscribe(&table, [&](const QString& text, bool) {
      table.HokmCommandBus.Process(hokm::HokmCommandSerializer::Read(text));
    });
    Receive(state, frames, [&](const QByteArray& compressed) {
      session.HandlePacket(
          realtime::NetworkRoomPacket::Parse(QString::fromUtf8(Inflate(compressed, InflateLimit).value())));
    });
    // A session that passed nothing on would look very fast, so a table still without players
    // turns the run into an error.
    if (table.PlayerCount() == 0) state.SkipWithError("The commands did not reach the model.");
  }
}
BENCHMARK(CardPlay)->UseManualTime()->Iterations(300);

}  // namespace
}  // namespace zelmora::bench
