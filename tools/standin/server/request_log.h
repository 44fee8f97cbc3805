#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/wire/http_message.h"
#include "standin/wire/json.h"

namespace zelmora::standin {

/// An HTTP request, a socket upgrade or a socket call that arrived.
struct LoggedRequest {
  /// The target as sent ("PWF/search/a%2Fb"), or a socket call's method ("GetStorePackages").
  std::string Name{};
  /// Empty when the request carried no good token.
  std::string UserId{};
  /// The JSON body, or a socket call's data.
  JsonValue Body{};
  /// The request as sent; empty for a socket call.
  HttpMessage Http{};
  /// 0 when there was no answer. A socket call has 200, or 400 when it was answered with an error.
  int Status = 0;
  std::chrono::milliseconds At{};
};

/// Everything that clients asked, in order. Queries match the beginning of `LoggedRequest::Name`.
class RequestLog {
 public:
  /// `route` stands for the request in the printed line, so that nothing a player typed appears there.
  void Add(LoggedRequest request, std::string_view route);
  void Clear() { std::vector<LoggedRequest>().swap(_requests); }

  std::vector<LoggedRequest> All(std::string_view name = {}) const;
  std::vector<std::string> Names() const;
  int Count(std::string_view name) const;
  /// Throws `std::out_of_range` when there was no such request.
  LoggedRequest Last(std::string_view name) const;

  /// Gets one line for each request, free of secrets.
  std::function<void(const std::string&)> OnLine;

 private:
  std::vector<LoggedRequest> _requests;
};

}  // namespace zelmora::standin
