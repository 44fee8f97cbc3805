/*
 * Carries whole texts over a WebSocket by deflating each outgoing one into a binary message and
 * inflating each binary message that arrives. The signal handlers hang on `_listening`, so
 * `Release` can silence them all at once while the socket lives on to finish closing. Departures
 * from the protocol are recorded, and the connection stays up.
 */
#include "standin/wire/compressed_connection.h"

#include <utility>

#include "standin/wire/deflate.h"

namespace zelmora::standin {

namespace {

constexpr int MostFrameBytes = 2048;

}  // namespace

CompressedConnection::CompressedConnection(QWebSocket& socket, Violations& violations)
    : _socket(&socket), _violations(violations) {
  socket.setOutgoingFrameSize(MostFrameBytes);
  // Has the socket itself as context, so `Release` leaves it connected and the socket is still
  // deleted after this object is gone.
  QObject::connect(&socket, &QWebSocket::disconnected, &socket, &QObject::deleteLater);
  QObject::connect(&socket, &QWebSocket::disconnected, &_listening, [this] { Lose(); });
  QObject::connect(&socket, &QWebSocket::binaryMessageReceived, &_listening,
                   [this](const QByteArray& bytes) { Receive(bytes); });
  QObject::connect(&socket, &QWebSocket::binaryFrameReceived, &_listening, [this](const QByteArray& frame) {
    if (frame.size() > MostFrameBytes) _violations.Record("a socket frame is longer than 2048 bytes");
  });
  QObject::connect(&socket, &QWebSocket::textMessageReceived, &_listening,
                   [this] { _violations.Record("a text frame came on a compressed socket"); });
}

CompressedConnection::~CompressedConnection() {
  Cut();
}

void CompressedConnection::Send(const std::string& text) {
  if (_socket) _socket->sendBinaryMessage(QByteArray::fromStdString(DeflateMessage(text)));
}

void CompressedConnection::Close(const std::string& reason) {
  if (auto* socket = Release()) socket->close(QWebSocketProtocol::CloseCodeNormal, QString::fromStdString(reason));
}

void CompressedConnection::Cut() {
  if (auto* socket = Release()) {
    // `abort` discards whatever is still buffered, so queued messages are pushed out first.
    socket->flush();
    socket->abort();
  }
}

// The callbacks are copied before they run, because they may destroy this connection.
void CompressedConnection::Receive(const QByteArray& bytes) {
  const auto text = InflateMessage({bytes.data(), static_cast<std::size_t>(bytes.size())});
  if (!text) return _violations.Record("a socket message is not raw DEFLATE");
  if (const auto onText = OnText) onText(*text);
}

void CompressedConnection::Lose() {
  Release();
  if (const auto onClosed = OnClosed) onClosed();
}

// Only the first call gets the socket. After `Close`, the `Cut` in the destructor therefore finds
// null and leaves the closing handshake alone.
QWebSocket* CompressedConnection::Release() {
  if (_socket) _socket->disconnect(&_listening);
  return std::exchange(_socket, nullptr);
}

}  // namespace zelmora::standin
