/*
 * Runs the matchmaking manager between two test servers: its HTTP requests wait in Held until the
 * test answers them, and its tracker pushes arrive over the event socket. The test thus decides
 * whether an answer or a push comes first. Joined users and the end of a tracker are written to
 * Heard as one ordered list.
 */
#include "realtime/matchmaking/matchmaking_manager.h"

#include <deque>

#include <QTcpServer>
#include <QTcpSocket>

#include "backend/api/api_services.h"
#include "realtime/event_socket_test.h"

namespace zelmora::realtime {
namespace {

using testing::ElementsAre;

/// A backend that holds every request until the test answers it.
class HoldingBackend {
 protected:
  HoldingBackend() {
    _server.listen(QHostAddress::LocalHost);
    // The request is left unread in the socket's buffer, where its arrival can be seen. The server
    // object owns the socket, so Held keeps plain pointers.
    QObject::connect(&_server, &QTcpServer::newConnection, [this] { Held.push_back(_server.nextPendingConnection()); });
  }

  QString BackendUrl() const { return u"http://127.0.0.1:%1/"_s.arg(_server.serverPort()); }

  std::deque<QTcpSocket*> Held;

 private:
  QTcpServer _server;
};

// HoldingBackend must stay the first base: it has to be listening before BackendUrl() is passed to
// EventSocketTest.
class Matchmaking : public HoldingBackend, public test::EventSocketTest {
 protected:
  Matchmaking() : EventSocketTest(BackendUrl()) {
    Broker.UserInfo->userId = "A";
    Listen();
  }

  bool IsInTransit() override {
    // A held request stays in transit until the test answers it, so it must not count as traffic
    // to wait for. It does count until its first bytes have arrived.
    return InTransit::Count() > std::ssize(Held) || std::ranges::count(Held, 0, &QTcpSocket::bytesAvailable) > 0;
  }

  void Listen() {
    On(Manager->OnNewParticipantJoinedTheMatch, [this](const auto& player) { Heard << player.userId; });
    On(Manager->OnTrackerEnd, [this](const auto& players, const QString& trackerId) {
      QString seats;
      for (const auto& player : players) seats += player.userId;
      Heard << u"end %1:%2"_s.arg(trackerId, seats);
    });
  }

  void AnswerRequest(const QByteArray& body, const QByteArray& status = "200 OK") {
    // The request must have arrived before Held.front() may be used. The oldest request is
    // answered first.
    Settle();
    Held.front()->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                        body);
    Held.pop_front();
    Advance(Moment);
  }

  /// `users` has one letter for each participant.
  static QString Tracker(const QString& id, const QString& users, bool matched = false, bool ended = false) {
    records::MatchMakingTracker tracker{.id = id, .ended = ended, .matched = matched};
    for (const QChar user : users) tracker.participants.push_back({.userId = user});
    return Push(0, ToJsonText(tracker));
  }

  backend::ApiServices Api{Broker};
  Owned<MatchmakingManager> Manager = MakeOwned<MatchmakingManager>(Api, *Socket);
};

TEST_F(Matchmaking, AnnouncesTheOwnUserFirstAndHandsOverASecondAfterTheMatch) {
  const auto request = Manager->RequestMatch(7);
  AnswerRequest(R"("t1")");
  EXPECT_EQ(request.Result(), "t1");

  // Say would let a Moment pass and spoil the count. Sent this way, the end is due exactly 1s
  // after the users are heard: not at 999ms, but 1ms later.
  Server.Send(Tracker("t1", "BACD", true, true));
  ASSERT_TRUE(AdvanceUntil([this] { return !Heard.empty(); }));
  Advance(999ms);
  EXPECT_THAT(TakeHeard(), ElementsAre("A", "B", "C", "D"));
  Advance(1ms);
  EXPECT_THAT(TakeHeard(), ElementsAre("end t1:ABCD"));

  Manager->RequestMatch(7);
  AnswerRequest(R"("t2")");
  Say({Tracker("t2", "A")});
  EXPECT_THAT(Heard, ElementsAre()) << "the end of a search drops its subscribers";
}

TEST_F(Matchmaking, APushThatBeatsTheAnswerWaitsForItAndAnAbandonedTrackerIsIgnored) {
  Manager->RequestMatch(7);
  AnswerRequest(R"("old")");
  Manager->RequestMatch(7);
  // Neither push is announced while the new request is unanswered. Once the answer names "new",
  // its push yields A and B, and "old" stays ignored even when it comes again with X.
  Say({Tracker("old", "A", false, true), Tracker("new", "BA", true)});
  Advance(3s);
  EXPECT_THAT(Heard, ElementsAre());

  AnswerRequest(R"("new")");
  Say({Tracker("old", "AX", false, true)});
  Advance(1s);
  EXPECT_THAT(Heard, ElementsAre("A", "B", "end new:AB"));
}

TEST_F(Matchmaking, ANewSearchCallsOffTheHandOverOfTheOldOne) {
  Manager->RequestMatch(7);
  AnswerRequest(R"("old")");
  Say({Tracker("old", "A", true)});
  Manager->RequestMatch(7);
  AnswerRequest(R"("new")");
  Advance(2s);
  // The match of "old" would have been handed over during the two seconds before this. A search
  // that ends unmatched reports no id and no seats, hence "end :".
  Say({Tracker("new", "", false, true)});
  EXPECT_THAT(Heard, ElementsAre("A", "end :"));
}

TEST_F(Matchmaking, ACreatedPrivateRoomIsFollowedLikeAnySearch) {
  const auto created = Manager->RequestFriendlyMatch({"B"}, 5);
  Settle();
  // Peeking leaves the bytes in place, because IsInTransit takes a held socket without bytes for a
  // request still on its way.
  EXPECT_TRUE(Held.front()->peek(4096).endsWith(R"({"Rounds":5,"InvitedUsers":["B"]})"));
  AnswerRequest(R"({"MatchToken":"K7QP","TrackerId":"t","RoomConfig":{"id":100}})");
  EXPECT_EQ(created.Result().RoomDto.value().id, 100);
  Say({Tracker("t", "BA", true)});
  Advance(1s);
  EXPECT_THAT(Heard, ElementsAre("A", "B", "end t:AB"));
}

TEST_F(Matchmaking, AfterAFailedRequestEachPushIsStillHandledOnce) {
  const auto failed = Manager->RequestMatch(7);
  AnswerRequest("", "500 Broken");
  EXPECT_ANY_THROW(failed.Result());

  const auto joined = Manager->JoinFriendlyMatch("K7QP");
  AnswerRequest(R"({"MatchToken":"K7QP","TrackerId":"t","RoomConfig":{"view_options_json":"{}"}})");
  EXPECT_EQ(joined.Result().MatchToken, "K7QP");
  // The own user A is not among them, so the tracker's order stands.
  Say({Tracker("t", "CB")});
  EXPECT_THAT(Heard, ElementsAre("C", "B"));
}

}  // namespace
}  // namespace zelmora::realtime
