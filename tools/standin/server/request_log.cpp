/*
 * Keeps requests in the order they are added and answers queries with copies, so callers can't
 * disturb the log. `Add` first reports a line, if anyone listens, and then stores the entry.
 */
#include "standin/server/request_log.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace zelmora::standin {

void RequestLog::Add(LoggedRequest request, std::string_view route) {
  if (OnLine) {
    // For example "GET PWF/search/{text} 200 user 42", or "CALL GetStorePackages 400" without a
    // user.
    OnLine((request.Http.Verb.empty() ? "CALL" : request.Http.Verb) + " " + std::string(route) + " " +
           (request.Status == 0 ? "unanswered" : std::to_string(request.Status)) +
           (request.UserId.empty() ? "" : " user " + request.UserId));
  }
  _requests.push_back(std::move(request));
}

std::vector<LoggedRequest> RequestLog::All(std::string_view name) const {
  std::vector<LoggedRequest> found;
  // Every name begins with the empty string, so an empty `name` selects everything.
  std::ranges::copy_if(_requests, std::back_inserter(found),
                       [name](const auto& request) { return request.Name.starts_with(name); });
  return found;
}

std::vector<std::string> RequestLog::Names() const {
  std::vector<std::string> names;
  std::ranges::transform(_requests, std::back_inserter(names), &LoggedRequest::Name);
  return names;
}

int RequestLog::Count(std::string_view name) const {
  return static_cast<int>(
      std::ranges::count_if(_requests, [name](const auto& request) { return request.Name.starts_with(name); }));
}

LoggedRequest RequestLog::Last(std::string_view name) const {
  auto found = All(name);
  if (found.empty()) throw std::out_of_range("no request for " + std::string(name) + " has arrived");
  // `found` is a copy, so moving out of it leaves the log intact.
  return std::move(found.back());
}

}  // namespace zelmora::standin
