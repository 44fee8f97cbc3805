#include "standin/server/server_fixture.h"

#include <QNetworkProxy>

#include "standin/wire/deflate.h"

namespace zelmora::standin {

namespace {

// Ends after the last header without the blank line that closes the block, so Post can add headers
// of its own and Get adds the blank line itself.
std::string CommonHeaders(const SignedIn& user) {
  return " HTTP/1.1\r\nlang: english\r\nX-Api-Key: key\r\nAuthorization: Bearer " + user.Token + "\r\n";
}

}  // namespace

RawExchange::RawExchange(std::uint16_t port, const std::string& request) {
  _socket->setProxy(QNetworkProxy::NoProxy);
  _socket->connectToHost(QHostAddress::LocalHost, port);
  // The socket buffers what is written before the connection is up and sends it once the event
  // loop runs, so nothing needs to wait here.
  _socket->write(QByteArray::fromStdString(request));
}

int RawExchange::Status() const {
  // The first twelve characters of "HTTP/1.1 200 OK" end in "200". Peeking leaves the bytes in
  // place, so the status and text can be read repeatedly and in either order.
  return _socket->peek(12).right(3).toInt();
}

std::string RawExchange::Text() const {
  const auto answer = _socket->peek(_socket->bytesAvailable());
  return answer.mid(answer.indexOf("\r\n\r\n") + 4).toStdString();
}

void RawSocket::Send(const std::string& text) {
  Socket.sendBinaryMessage(QByteArray::fromStdString(DeflateMessage(text)));
}

std::vector<JsonValue> RawSocket::Pushes(PushKind kind) const {
  std::vector<JsonValue> payloads;
  for (const auto& packet : Packets) {
    if (!packet.starts_with('A')) continue;
    // The envelope follows the first semicolon, and its Message is itself JSON written as a
    // string, hence the second parse.
    const auto envelope = boost::json::parse(packet.substr(packet.find(';') + 1));
    if (envelope.at("Type") == static_cast<int>(kind))
      payloads.push_back(ParseStrictly(AsText(envelope.at("Message"))));
  }
  return payloads;
}

RawExchange ServerFixture::Send(const std::string& request) {
  RawExchange exchange(Standin->Port(), request);
  Settle();
  return exchange;
}

RawExchange ServerFixture::Get(const std::string& target, const SignedIn& user) {
  return Send("GET /" + target + CommonHeaders(user) + "\r\n");
}

RawExchange ServerFixture::Post(const std::string& target, const std::string& body, const SignedIn& user) {
  return Send("POST /" + target + CommonHeaders(user) +
              "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

SignedIn ServerFixture::SignIn(const std::string& device) {
  const auto center = Post("v2/auth/login", serialize(JsonObject{{"uuid", device}, {"appid", 4}, {"region", ""}}));
  // Login takes two steps: the body of the first answer is sent on unchanged as the body of the
  // second request.
  const auto session = Post("auth/login", center.Text()).Json();
  return {AsText(session.at("userId")), AsText(session.at("token"))};
}

JsonValue ServerFixture::InitData(const SignedIn& user, int heldVersion) {
  const JsonObject parameters{
      {"Platform", "android-Test"},
      {"App", "app"},
      {"Uuid", "phone"},
      {"UserId", user.Id},
      {"ClientVersionNum", 100},
      {"ClientVersionString", "1.0.0"},
      {"Catalogversion", heldVersion},
      {"TrophyLevelVersion", heldVersion},
      {"XpLevelVersion", heldVersion},
      {"Language", "english"},
      {"Region", ""},
      {"UserDeviceInfo", JsonObject{{"OSVersion", "os"}, {"DeviceModel", "model"}, {"GPS_AdId", nullptr}}}};
  return Post("General/InitData", serialize(parameters), user).Json();
}

std::unique_ptr<RawSocket> ServerFixture::Connect(const SignedIn& user, const std::string& path,
                                                  bool withAuthorization) {
  auto client = std::make_unique<RawSocket>();
  auto& socket = client->Socket;
  // The handlers refer to the heap object, whose address stays the same when the pointer is
  // returned. Its socket is the last member and so is destroyed first, while the fields used here
  // still exist.
  QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [&raw = *client](const QByteArray& bytes) {
    raw.Packets.push_back(InflateMessage(bytes.toStdString()).value());
  });
  QObject::connect(&socket, &QWebSocket::disconnected, [&raw = *client] {
    // Keeps the first reason if the signal comes more than once.
    if (!raw.CloseReason) raw.CloseReason = raw.Socket.closeReason().toStdString();
  });
  QNetworkRequest request(QUrl(QString::fromStdString("ws" + Standin->BaseUrl().substr(4) + path)));
  if (withAuthorization) request.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + user.Token));
  request.setRawHeader("X-Language", "english");
  request.setRawHeader("ClientVersion", "1.0.0");
  request.setRawHeader("Compressed", "true");
  socket.setProxy(QNetworkProxy::NoProxy);
  socket.open(request);
  Settle();
  return client;
}

JsonValue ServerFixture::Call(RawSocket& socket, const SignedIn& user, int service, int method, const JsonValue& data) {
  const auto prefix = "I" + user.Id + ";";
  const auto before = socket.Packets.size();
  socket.Send(prefix + serialize(JsonObject{{"ServiceType", service}, {"Method", method}, {"Data", data}}));
  Settle();
  if (socket.Packets.size() == before) return nullptr;
  // An answer opens with the same "I", user id and semicolon as the request, so cutting off that
  // length leaves plain JSON.
  return boost::json::parse(socket.Packets.back().substr(prefix.size()));
}

}  // namespace zelmora::standin
