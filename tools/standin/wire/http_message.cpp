/*
 * Turns buffered bytes into an HTTP request and an answer into bytes. Parsing keeps no state
 * between calls: while the head or body is incomplete it returns none, and the caller tries again
 * with the whole buffer from its start.
 */
#include "standin/wire/http_message.h"

#include <QByteArray>
#include <QList>

#include "standin/wire/violations.h"

namespace zelmora::standin {

namespace {

constexpr std::size_t MostRequestBytes = 1 << 20;
constexpr std::string_view EndOfHead = "\r\n\r\n";

HttpMessage ParseHead(std::string_view head) {
  // Splitting at the line feed leaves a carriage return on each line, which the `trimmed` calls
  // remove.
  const auto lines = QByteArray(head.data(), std::ssize(head)).split('\n');
  const auto words = lines.first().trimmed().split(' ');
  if (words.size() != 3 || !words[1].startsWith('/') || !words[2].startsWith("HTTP/1.")) {
    throw ProtocolViolation("unreadable HTTP request line");
  }
  HttpMessage message;
  message.Verb = words[0].toStdString();
  message.Target = words[1].sliced(1).toStdString();
  for (const auto& line : lines.sliced(1)) {
    const auto colon = line.indexOf(':');
    // Catches a missing colon (-1) as well as an empty name (0).
    if (colon < 1) throw ProtocolViolation("unreadable HTTP header");
    // A repeated header replaces the earlier value.
    message.Headers[line.first(colon).toLower().toStdString()] = line.sliced(colon + 1).trimmed().toStdString();
  }
  return message;
}

std::size_t BodyLength(const HttpMessage& message) {
  // A missing header means no body, whereas one with an empty value fails the number check below,
  // as do negative and overflowing lengths.
  if (!message.Headers.contains("content-length")) return 0;
  bool isNumber = false;
  const auto length = QByteArray::fromStdString(message.Header("content-length")).toUInt(&isNumber);
  if (!isNumber || length > MostRequestBytes) throw ProtocolViolation("unusable Content-Length");
  return length;
}

}  // namespace

std::string HttpMessage::Header(std::string_view lowerCaseName) const {
  const auto found = Headers.find(lowerCaseName);
  return found == Headers.end() ? std::string() : found->second;
}

std::optional<HttpMessage> ParseHttpMessage(std::string_view bytes) {
  const auto headLength = bytes.find(EndOfHead);
  if (headLength == std::string_view::npos) {
    if (bytes.size() > MostRequestBytes) throw ProtocolViolation("endless HTTP head");
    return std::nullopt;
  }
  auto message = ParseHead(bytes.substr(0, headLength));
  const auto rest = bytes.substr(headLength + EndOfHead.size());
  const auto length = BodyLength(message);
  if (rest.size() < length) return std::nullopt;
  // Bytes past the declared length are ignored: with a length of 2, "{}x" gives the body "{}".
  message.Body = rest.substr(0, length);
  return message;
}

std::string WireForm(const HttpAnswer& answer) {
  return "HTTP/1.1 " + std::to_string(answer.Status) + (answer.Status / 100 == 2 ? " OK" : " Refused") +
         "\r\nContent-Type: " + answer.ContentType + "\r\nContent-Length: " + std::to_string(answer.Body.size()) +
         "\r\nConnection: close\r\n\r\n" + answer.Body;
}

}  // namespace zelmora::standin
