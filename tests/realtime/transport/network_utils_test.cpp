/*
 * Checks the small helpers around the sockets: the main-thread queue, polling, addresses, copying
 * of like members, conditional removal, hashing and image loading.
 */
#include "realtime/transport/network_utils.h"

#include <map>

#include "platform/json/describe.h"
#include "realtime/room/room_terminal_base.h"
#include "realtime/transport/execute_on_main_thread.h"
#include "support/loop_test.h"

namespace zelmora::realtime {

struct Visitor {
  QString Name;
  int Coins = 0;
};
ZELMORA_RECORD(Visitor, Name, Coins);

struct Member {
  double Coins = 0;
  QString Name;
};
ZELMORA_RECORD(Member, Coins, Name);

namespace {

using NetworkUtils = test::LoopTest;

TEST_F(NetworkUtils, TheQueueIsEmptiedInOneFrameUnlessACallFails) {
  const test::ExpectedWarnings warnings("broken");
  std::vector<std::int64_t> frames;
  const auto note = [&] { frames.push_back(Frames.FrameCount()); };
  // A call queued by a running call still runs in frame 1. Later the failing call ends the work of
  // frame 2, so the note behind it waits for frame 3.
  ExecuteOnMainThread([&] { ExecuteOnMainThread(note); });
  Advance(1s);
  ExecuteOnMainThread(note);
  ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
  ExecuteOnMainThread(note);
  Advance(1s);
  EXPECT_THAT(frames, testing::ElementsAre(1, 2, 3));
}

TEST_F(NetworkUtils, PollingEndsWithItsConditionOrItsTimeOut) {
  Await(PollUntil([this] { return Time.Elapsed() > 60ms; }, 25ms, 1s));
  // The condition is tested every 25ms, and 75ms is the first step beyond 60ms.
  EXPECT_EQ(Time.Elapsed(), 75ms);
  EXPECT_THROW(Await(PollUntil([] { return false; }, 25ms, 1s)), TimeoutError);
}

TEST_F(NetworkUtils, AddressesKeepTheirSecurityAndTheirPath) {
  EXPECT_EQ(GetWebSocketUri("https://a/b"), "wss://a/b");
  EXPECT_EQ(GetWebSocketUri("ws://a"), "ws://a");
  // A room id of ".." is left out, as it would lead out of /room/.
  EXPECT_EQ(RoomAddress("ws://a/room/", ".."), "ws://a/room/");
}

TEST_F(NetworkUtils, CopiesOnlyMembersOfOneNameAndType) {
  Member member{.Coins = 1.5};
  // Name matches in name and type. Coins is an int here and a double there, so 1.5 stays.
  CopyProperties(Visitor{.Name = "Sara", .Coins = 9}, member);
  EXPECT_EQ(member.Name, "Sara");
  EXPECT_EQ(member.Coins, 1.5);
}

TEST_F(NetworkUtils, RemovesAnEntryOnlyWhileItHoldsTheGivenValue) {
  std::map<QString, int> seats{{u"north"_s, 1}};
  EXPECT_FALSE(TryRemove(seats, u"north"_s, 2));
  EXPECT_FALSE(TryRemove(seats, u"south"_s, 1));
  EXPECT_TRUE(TryRemove(seats, u"north"_s, 1));
  EXPECT_TRUE(seats.empty());
}

TEST_F(NetworkUtils, HashesToBase64AndLoadsNoLocalFile) {
  EXPECT_EQ(HashSHA256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  // An address inside the program's own resources yields a null image.
  EXPECT_TRUE(Await(LoadRemoteImageAsync("qrc:/art/common/coin.svg")).isNull());
}

}  // namespace
}  // namespace zelmora::realtime
