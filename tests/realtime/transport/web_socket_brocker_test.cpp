/*
 * Runs the socket transport against three kinds of peer: a Python process that shares none of its
 * code, the scripted server of the fixture, and a raw TCP server that stops reading. Connect hooks
 * Line to the list Heard and waits for the handshake; Process then returns a task whose completion
 * marks the end of the connection. Tests with the Python process wait in real time, while the
 * others step a simulated clock with Advance, so minutes of silence cost nothing. Limits are
 * tested from both sides: size on the wire, size once inflated, and the work allowed in one frame
 * of the game.
 */
#include "realtime/transport/web_socket_brocker.h"

#include <random>

#include <QCryptographicHash>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "realtime/scripted_server.h"
#include "realtime/transport/socket_protocol.h"
#include "support/paths.h"

namespace zelmora::realtime {
namespace {

using testing::ElementsAre;

// Grows a text of random characters from '!' to 'z' until its deflated form reaches the size. One
// more character can add more than one byte and step over the target, in which case a new text is
// begun. The generator lives outside the attempts, so each one differs, and its default seed makes
// every run give the same text. The length test comes first to spare deflating texts that are
// still short.
QString TextThatCompressesTo(qsizetype size) {
  for (std::mt19937 random;;) {
    QString text;
    while (text.size() < size || Deflate(text.toUtf8()).size() < size) text += QChar(u'!' + int(random() % 90));
    if (Deflate(text.toUtf8()).size() == size) return text;
  }
}

class Transport : public test::SocketTest {
 protected:
  // The handler is attached before connecting, so that a message sent right after the handshake is
  // heard too. A second call replaces the previous transport but leaves Heard as it is.
  void Connect(std::unique_ptr<WebSocketBrocker> transport, const QString& url) {
    Line = std::move(transport);
    On(Line->OnMessage, [this](const QString& text) { Heard << text; });
    Await(Line->ConnectAsync(QUrl(GetWebSocketUri(url))));
  }

  std::unique_ptr<WebSocketBrocker> Line;
};

// Owns the Python process for one test. Closing its input tells the script that the test is over;
// it is killed only if it still runs after PatienceMs.
class ForeignServer : public Transport {
 protected:
  static constexpr int PatienceMs = 60'000;

  ~ForeignServer() override {
    _python.closeWriteChannel();
    if (!_python.waitForFinished(PatienceMs)) _python.kill();
  }

  // The first line that the script prints is taken as its port. A certificate, given as the paths
  // of certificate and key, switches the address to wss.
  QString Start(const QStringList& certificate = {}) {
    _python.start("/usr/bin/python3",
                  QStringList{test::SourcePath("tests/realtime/transport/foreign_server.py")} + certificate);
    return (certificate.empty() ? "ws://127.0.0.1:" : "wss://127.0.0.1:") + NextPrintedLine();
  }

  // Waiting here runs the event loop, which QProcess needs to take in output. A timeout fails the
  // test with the script's error output but does not stop it, and the line returned is then empty.
  QString NextPrintedLine() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return _python.canReadLine(); }, PatienceMs))
        << _python.readAllStandardError().toStdString();
    return _python.readLine().trimmed();
  }

 private:
  QProcess _python;
};

TEST_F(ForeignServer, UnderstandsHeadersFramesPersianAndTheCloseReason) {
  Connect(MakeTransport(Broker), Start());
  // These two lie on either side of the frame limit for compressed text: 2048 bytes travel as one
  // frame, and 2049 are reported by the server as "2048+1".
  const QString oneFrame = TextThatCompressesTo(2048);
  const QString twoFrames = TextThatCompressesTo(2049);
  const QString persian = u"حکم دل، بی‌بیِ پیک 🂭"_s;
  for (const QString& text : {oneFrame, twoFrames, persian, QString(), u"close:ROOM-NOT-FOUND"_s}) Line->Send(text);

  // The texts were sent before Process began and must still be answered. The last of them asks the
  // server to close, and its reason comes back as the task's result.
  const auto ended = Line->Process();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.IsDone(); }, PatienceMs));
  EXPECT_EQ(ended.Result(), "ROOM-NOT-FOUND");
  // The first entry is the server's account of the request headers. Sizes count compressed UTF-8
  // bytes, not characters, and an empty text still deflates to two bytes, hence "2 ".
  EXPECT_THAT(Heard, ElementsAre("Bearer secret|persian|1.2.3|true", "2048 " + oneFrame, "2048+1 " + twoFrames,
                                 QString::number(Deflate(persian.toUtf8()).size()) + ' ' + persian, "2 "));
}

// Without headers the transport sends plain text, whose frames hold 4096 characters of this ASCII
// text: one more gives "4096+1". The empty text leaves no entry in Heard, unlike in the compressed
// case, so three entries are the full answer.
TEST_F(ForeignServer, UnderstandsPlainFramesAndANormalClose) {
  Connect(std::make_unique<WebSocketBrocker>(HttpHeaders{}), Start());
  const auto ended = Line->Process();
  const QString full(4096, u'x');
  for (const QString& text : {full, QString(), QString(full + 'y')}) Line->Send(text);

  ASSERT_TRUE(QTest::qWaitFor([&] { return Heard.size() == 3; }, PatienceMs));
  EXPECT_THAT(Heard, ElementsAre("|||", "4096 " + full, "4096+1 " + full + 'y'));
  Line->Close();
  EXPECT_EQ(NextPrintedLine(), "1000 normal");
  EXPECT_TRUE(ended.IsDone());
}

TEST_F(ForeignServer, IsRefusedWithACertificateThatNobodyVouchesFor) {
  const QTemporaryDir folder;
  const QStringList files{folder.filePath("certificate"), folder.filePath("key")};
  QProcess openssl;
  openssl.start("openssl",
                {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                 "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-out", files[0], "-keyout", files[1]});
  ASSERT_TRUE(openssl.waitForFinished(PatienceMs));

  EXPECT_THAT([&] { Connect(MakeTransport(Broker), Start(files)); },
              testing::ThrowsMessage<HttpError>(testing::HasSubstr("self-signed")));
}

// The size on the wire says little about the size in memory, so the limit has to hold for inflated
// bytes. One byte over it ends the connection, and the message behind it is never heard.
TEST_F(Transport, AMessageThatInflatesPastTheLimitEndsTheConnection) {
  const test::ExpectedWarnings warnings("too large");
  Connect(MakeTransport(Broker), Server.Url());
  const auto ended = Line->Process();
  Server.SendRaw(Deflate(QByteArray(WebSocketBrocker::MaxMessageSize + 1, 'x')));  // 1 KiB on the wire
  Server.Send("too late");
  Settle();

  EXPECT_TRUE(ended.IsDone());
  EXPECT_THAT(Heard, ElementsAre());
  EXPECT_EQ(warnings.Count(), 1);
}

TEST_F(Transport, AMessageLongerThanItsSocketAllowsIsRefusedBeforeItIsGathered) {
  // The deflated copy of the same oversized message is small enough to pass the check on the
  // frame's length, so a second check must follow inflation.
  constexpr qsizetype Limit = 64 * 1024;
  // The first from Qt, which reads the frame's length first; the second once inflated.
  const test::ExpectedWarnings warnings;
  for (const QByteArray& message : {QByteArray(Limit + 1, 'x'), Deflate(QByteArray(Limit + 1, 'x'))}) {
    SCOPED_TRACE(message.size());
    Connect(MakeTransport(Broker, Limit), Server.Url());
    const auto ended = Line->Process();
    Server.SendRaw(message);
    Settle();
    Advance(Moment);
    EXPECT_TRUE(ended.IsDone());
    EXPECT_THAT(Heard, ElementsAre());
  }
  ASSERT_EQ(warnings.Count(), 2);
  EXPECT_TRUE(warnings.Messages()[0].contains(u"longer than the socket allows"_s));
  EXPECT_TRUE(warnings.Messages()[1].contains(u"damaged or too large"_s));
}

TEST_F(Transport, AFloodWaitsCompressedForLaterFramesAndAnEndlessOneIsCutOff) {
  // Each inflates to a frame's whole budget from a few kilobytes.
  const QByteArray big = Deflate(QByteArray(WebSocketBrocker::FrameBudget, 'x'));
  Connect(MakeTransport(Broker), Server.Url());
  const auto ended = Line->Process();
  // Each message uses up a whole frame's budget: one is heard at once and the other four wait, one
  // for each later frame.
  for (int count = 0; count < 5; ++count) Server.SendRaw(big);
  Settle();
  EXPECT_EQ(Heard.size(), 1);
  for (int frame = 2; frame <= 5; ++frame) {
    Advance(Moment);
    EXPECT_EQ(Heard.size(), frame);
  }

  const test::ExpectedWarnings warnings("faster than the game");
  Heard.clear();
  // The quotient plus one is enough to exceed the backlog, and the second extra message makes up
  // for the one that may be delivered straight away. Were the quotient 10, 12 would be sent and at
  // least 11 would have to wait.
  const qsizetype floodCount = WebSocketBrocker::LargestBacklog / big.size() + 2;
  for (qsizetype count = 0; count < floodCount; ++count) Server.SendRaw(big);
  Settle();
  EXPECT_TRUE(ended.IsDone());
  EXPECT_EQ(warnings.Count(), 1);
  EXPECT_LE(Heard.size(), 1);
}

TEST_F(Transport, AFloodOfEmptyMessagesIsBoundedByTheirCountToo) {
  const QByteArray empty = Deflate({});
  // An empty message inflates to nothing, so a budget of bytes alone would let any number through.
  // A fixed cost for each message bounds their count.
  constexpr qsizetype PerFrame = WebSocketBrocker::FrameBudget / WebSocketBrocker::MessageCost;
  Connect(MakeTransport(Broker), Server.Url());
  const auto ended = Line->Process();
  for (qsizetype count = 0; count < PerFrame + 10; ++count) Server.SendRaw(empty);
  Settle();
  EXPECT_EQ(Heard.size(), PerFrame);
  Advance(Moment);
  EXPECT_EQ(Heard.size(), PerFrame + 10);

  const test::ExpectedWarnings warnings("faster than the game");
  // Waiting messages are charged their fixed cost plus their compressed bytes. The PerFrame added
  // in the loop covers those that the current frame may still take.
  const qsizetype floodCount = WebSocketBrocker::LargestBacklog / (WebSocketBrocker::MessageCost + empty.size()) + 2;
  for (qsizetype count = 0; count < PerFrame + floodCount; ++count) Server.SendRaw(empty);
  Settle();
  EXPECT_TRUE(ended.IsDone());
  EXPECT_EQ(warnings.Count(), 1);
}

// A compressed connection survives five silent minutes, while a plain one ends after one, with a
// warning and no exception: 5 + 1 gives the 6 minutes on the clock. Dispose completes a running
// Process, but a later call to Process throws.
TEST_F(Transport, OnlyAPlainConnectionMindsSilence) {
  Connect(MakeTransport(Broker), Server.Url());
  const auto compressed = Line->Process();
  Advance(5min);
  EXPECT_FALSE(compressed.IsDone());
  Line->Dispose();
  EXPECT_TRUE(compressed.IsDone());
  EXPECT_THROW(Line->Process(), ObjectDisposedError);

  const test::ExpectedWarnings warnings("Read time-out");
  Connect(std::make_unique<WebSocketBrocker>(HttpHeaders{}), Server.Url());
  Await(Line->Process());
  EXPECT_EQ(Time.Elapsed(), 6min);
}

/// Answers the opening handshake and then takes nothing more off the line.
class DeafServer {
 public:
  // No port is given, so the system picks a free one and Url reads it back.
  DeafServer() {
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
      _peer = _server.nextPendingConnection();
      QObject::connect(_peer, &QTcpSocket::readyRead, [this] { Answer(); });
    });
  }

  QString Url() const { return u"http://127.0.0.1:%1/"_s.arg(_server.serverPort()); }
  /// Writes bytes of its own choosing, still deaf to what comes back.
  void Shout(const QByteArray& bytes) {
    // The peer exists only once a client has connected, so Connect has to come first.
    _peer->write(bytes);
    _peer->flush();
  }

 private:
  // The request may arrive in pieces, so it is gathered until the blank line that ends its
  // headers. Header names are compared in lower case, as HTTP does not fix their case.
  void Answer() {
    _head += _peer->readAll();
    if (!_head.contains("\r\n\r\n")) return;
    QByteArray key;
    for (const QByteArray& line : _head.split('\n')) {
      if (line.toLower().startsWith("sec-websocket-key:")) key = line.mid(line.indexOf(':') + 1).trimmed();
    }
    // The client checks this value against the key it sent and would drop the connection if it
    // differed.
    const QByteArray accept =
        QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
    _peer->write(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        accept + "\r\n\r\n");
    // With a read buffer of one byte Qt stops draining the socket, so the system's buffers fill up
    // and the client's writes stall.
    QObject::disconnect(_peer, &QTcpSocket::readyRead, nullptr, nullptr);
    _peer->setReadBufferSize(1);
  }

  QTcpServer _server;
  QTcpSocket* _peer = nullptr;
  QByteArray _head;
};

TEST_F(Transport, APlainSendThatThePeerDoesNotTakeEndsTheConnection) {
  const DeafServer deaf;
  Connect(std::make_unique<WebSocketBrocker>(HttpHeaders{}), deaf.Url());
  const auto ended = Line->Process();
  const test::ExpectedWarnings warnings("Send time-out");
  // The text has to be larger than the system's socket buffers, or it would count as sent although
  // the peer reads nothing.
  Line->Send(QString(48 * 1024 * 1024, u'x'));
  Advance(WebSocketBrocker::SendTimeout - 1s);
  EXPECT_FALSE(ended.IsDone());
  Advance(1s);
  EXPECT_TRUE(ended.IsDone());
  EXPECT_EQ(warnings.Count(), 1);
}

// The peer never answers a closing handshake, so the task must complete without waiting for one.
TEST_F(Transport, AFrameThatAnnouncesAGigabyteEndsTheConnectionEvenWhenThePeerIgnoresTheClose) {
  DeafServer deaf;
  Connect(MakeTransport(Broker), deaf.Url());
  const auto ended = Line->Process();
  const test::ExpectedWarnings warnings(u"longer than the socket allows"_s);
  // A binary frame of 2^30 bytes, of which only the length is sent.
  deaf.Shout(QByteArray::fromHex("827f0000000040000000") + QByteArray(1024, 'x'));
  Settle();
  EXPECT_TRUE(ended.IsDone());
  EXPECT_EQ(warnings.Count(), 1);
}

// The system accepts the TCP connection for the listening socket, but no HTTP answer ever comes.
// ConnectAsync is called directly because Connect would wait for its end. Disposing afterwards
// must leave nothing counted as in transit.
TEST_F(Transport, GivesUpAHandshakeAfterTenSeconds) {
  QTcpServer mute;
  mute.listen(QHostAddress::LocalHost);
  Line = MakeTransport(Broker);
  const auto connecting = Line->ConnectAsync(QUrl(u"ws://127.0.0.1:%1"_s.arg(mute.serverPort())));
  Time.Advance(9999ms);
  EXPECT_FALSE(connecting.IsDone());
  Time.Advance(1ms);
  EXPECT_THROW(connecting.Result(), TimeoutError);

  Line->Dispose();
  EXPECT_EQ(InTransit::Count(), 0);
}

}  // namespace
}  // namespace zelmora::realtime
