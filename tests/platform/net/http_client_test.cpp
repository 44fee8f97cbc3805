#include "platform/net/http_client.h"

#include <atomic>
#include <chrono>
#include <memory>

#include <QAbstractEventDispatcher>
#include <QNetworkReply>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "platform/net/transit.h"
#include "support/loop_test.h"

namespace zelmora::platform {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs `action` when the headers of the next reply have come, after the client's own handlers of them. The action is
/// given Qt's network thread, found by the first object that the request hands over to it.
class OnHeaders : public QObject {
 public:
  explicit OnHeaders(std::function<void(QThread&)> action) : _action(std::move(action)) {
    qApp->installEventFilter(this);
  }
  ~OnHeaders() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::ThreadChange && !_askedForThread) {
      // A call queued to an object that is moving goes along with it, and is taken up on its new thread.
      _askedForThread = true;
      QMetaObject::invokeMethod(
          target, [network = _network] { *network = QThread::currentThread(); }, Qt::QueuedConnection);
    }
    auto* reply = qobject_cast<QNetworkReply*>(target);
    if (reply && !_reply) {
      _reply = reply;
      connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        QThread* network = *_network;
        ASSERT_NE(network, nullptr) << "The request never reached Qt's network thread.";
        _action(*network);
      });
    }
    return false;
  }

 private:
  std::function<void(QThread&)> _action;
  QNetworkReply* _reply = nullptr;
  bool _askedForThread = false;
  std::shared_ptr<std::atomic<QThread*>> _network = std::make_shared<std::atomic<QThread*>>(nullptr);
};

/// Waits until `thread` has taken up a call queued to it now. What was queued to it before is done by then; a socket's
/// notice that came before is done once a second call has been taken up, since a thread takes up its queued calls and
/// its sockets' notices by turns.
void AwaitTurn(QThread& thread) {
  const auto taken = std::make_shared<QSemaphore>();
  QMetaObject::invokeMethod(
      QAbstractEventDispatcher::instance(&thread), [taken] { taken->release(); }, Qt::QueuedConnection);
  ASSERT_TRUE(taken->tryAcquire(1, static_cast<int>(10s / 1ms))) << "Qt's network thread stands still.";
}

/// A server that gives every request the same bytes and hangs up, or says nothing at all.
class HttpClient : public test::LoopTest {
 protected:
  HttpClient() {
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
      QTcpSocket* line = _server.nextPendingConnection();
      QObject::connect(line, &QTcpSocket::readyRead, [this, line] { Read(*line); });
    });
  }

  HttpRequest Post() const {
    return {.Method = "POST",
            .Url = QUrl(u"http://127.0.0.1:%1/claim"_s.arg(_server.serverPort())),
            .Headers = {{"lang", "persian"}},
            .Body = R"({"id":7})",
            .Timeout = 10s};
  }

  bool IsInTransit() override { return InTransit::Count() > (Answer ? 0 : std::ssize(Requests)); }

  /// Closes the line that `HoldTheLine` kept open.
  void HangUp() { _held->disconnectFromHost(); }

  std::optional<QByteArray> Answer;
  /// The line stays open after the answer, until `HangUp`.
  bool HoldTheLine = false;
  std::vector<std::string> Requests;

 private:
  void Read(QTcpSocket& line) {
    const QByteArray received = line.peek(line.bytesAvailable());
    if (!received.endsWith(received.startsWith("GET ") ? "\r\n\r\n" : "}")) return;
    Requests.push_back(line.readAll().toStdString());
    if (!Answer) return;
    line.write(*Answer);
    if (!HoldTheLine) {
      line.disconnectFromHost();
      return;
    }
    line.flush();
    _held = &line;
  }

  QTcpServer _server;
  QTcpSocket* _held = nullptr;
};

TEST_F(HttpClient, SendsHeadersAndBodyButNeverACookie) {
  Answer = "HTTP/1.1 200 OK\r\nSet-Cookie: id=1\r\nContent-Length: 2\r\n\r\n[]";
  EXPECT_EQ(Await(SendHttp(Post())).Body, "[]");
  EXPECT_TRUE(Await(SendHttp(Post())).IsSuccess());

  ASSERT_EQ(Requests.size(), 2);
  EXPECT_THAT(Requests[1], testing::AllOf(HasSubstr("POST /claim HTTP/1.1"), HasSubstr("lang: persian"),
                                          HasSubstr("application/json; charset=utf-8"), HasSubstr("Content-Length: 8"),
                                          Not(HasSubstr("Cookie"))));
}

TEST_F(HttpClient, AnErrorStatusIsAnAnswer) {
  for (const int status : {400, 401, 404, 500}) {
    Answer = "HTTP/1.1 " + QByteArray::number(status) + " No\r\nContent-Length: 3\r\n\r\nwhy";
    const HttpResponse response = Await(SendHttp(Post()));
    EXPECT_EQ(response.Status, status);
    EXPECT_EQ(response.Body, "why") << status;
  }
}

TEST_F(HttpClient, AnAnswerPastItsLimitFailsAsSoonAsItIsAnnouncedOrHasCome) {
  const QByteArray body(256 * 1024, 'x');
  const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                             QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
  const QByteArray answers[] = {
      "HTTP/1.1 200 OK\r\nContent-Length: 700000000\r\n\r\n" + body,
      "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body,
      chunked,
  };
  for (const QByteArray& answer : answers) {
    SCOPED_TRACE(answer.first(60).toStdString());
    Answer = answer;
    HttpRequest request = Post();
    request.MaxAnswerSize = 64 * 1024;
    EXPECT_THAT([&] { Await(SendHttp(request)); },
                testing::ThrowsMessage<HttpError>(HasSubstr("longer than 65536 bytes")));
  }
  Answer = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  EXPECT_EQ(Await(SendHttp(Post())).Body.size(), body.size());
}

// The server hangs up while the client cuts off an answer that announces too much. Qt reports the closed line as the
// reply's error, which must not meet a reply that has already been given one: Qt would call that its own fault.
TEST_F(HttpClient, AnAnswerCutOffAsTheServerHangsUpFailsOnce) {
  Answer = "HTTP/1.1 200 OK\r\nContent-Length: 2000\r\n\r\n" + QByteArray(100, 'x');
  HoldTheLine = true;
  const OnHeaders hangUp([this](QThread& network) {
    // The client has ended its wait, and that end has not been taken up yet. Only when Qt's network thread has seen
    // the closed line, and so passed it on to the reply, does this thread go on.
    HangUp();
    AwaitTurn(network);
    AwaitTurn(network);
  });
  HttpRequest request = Post();
  request.MaxAnswerSize = 1024;
  EXPECT_THAT([&] { Await(SendHttp(request)); },
              testing::ThrowsMessage<HttpError>(HasSubstr("longer than 1024 bytes")));
  Settle();
}

TEST_F(HttpClient, ACutLineFailsAndThePostIsNotRepeated) {
  for (const char* answer : {"", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"}) {
    Requests.clear();
    Answer = answer;
    EXPECT_THROW(Await(SendHttp(Post())), HttpError);
    EXPECT_EQ(Requests.size(), 1);
  }
}

TEST_F(HttpClient, ACutLineDoesNotRepeatAnAuthorizedGet) {
  Answer = "";
  EXPECT_THROW(Await(SendHttp({.Url = Post().Url, .Headers = {{"Authorization", "Bearer t"}}})), HttpError);
  EXPECT_THAT(Requests, testing::ElementsAre(testing::StartsWith("GET ")));
}

TEST_F(HttpClient, SilenceEndsByTimeOutOrCancellation) {
  EXPECT_THROW(Await(SendHttp(Post())), TimeoutError);
  EXPECT_EQ(Time.Elapsed(), 10s);

  Requests.clear();
  const CancellationSource source;
  const auto call = SendHttp(Post(), source.Token());
  Settle();
  source.Cancel();
  EXPECT_TRUE(call.IsCanceled());
  EXPECT_EQ(InTransit::Count(), 0);
}

TEST_F(HttpClient, RefusesLocalFilesAndSmuggledHeaders) {
  EXPECT_THROW(Await(SendHttp({.Url = QUrl(u"file:///etc/passwd"_s)})), HttpError);
  HttpRequest smuggling = Post();
  smuggling.Headers.emplace_back("Authorization", "Bearer x\r\nHost: elsewhere");
  EXPECT_THROW(Await(SendHttp(smuggling)), HttpError);
}

}  // namespace
}  // namespace zelmora::platform
