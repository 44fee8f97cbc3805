#include "platform/net/http_client.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "platform/net/transit.h"
#include "support/loop_test.h"

namespace zelmora::platform {
namespace {

using testing::HasSubstr;
using testing::Not;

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

  std::optional<QByteArray> Answer;
  std::vector<std::string> Requests;

 private:
  void Read(QTcpSocket& line) {
    const QByteArray received = line.peek(line.bytesAvailable());
    if (!received.endsWith(received.startsWith("GET ") ? "\r\n\r\n" : "}")) return;
    Requests.push_back(line.readAll().toStdString());
    if (!Answer) return;
    line.write(*Answer);
    line.disconnectFromHost();
  }

  QTcpServer _server;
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
