#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora::standin {

/// One HTTP request as it arrived.
struct HttpMessage {
  std::string Verb;
  /// Path and query, still percent-encoded, without the leading slash.
  std::string Target;
  /// By lower-case name.
  std::map<std::string, std::string, std::less<>> Headers;
  std::string Body;

  /// Empty when the header is missing.
  std::string Header(std::string_view lowerCaseName) const;
  bool IsUpgrade() const { return Headers.contains("upgrade"); }
};

/// One HTTP answer.
struct HttpAnswer {
  int Status = 200;
  std::string Body{};
  std::string ContentType = "application/json; charset=utf-8";
};

/// None while the request is incomplete. Throws `ProtocolViolation` for bytes that cannot become a request.
std::optional<HttpMessage> ParseHttpMessage(std::string_view bytes);

std::string WireForm(const HttpAnswer& answer);

}  // namespace zelmora::standin
