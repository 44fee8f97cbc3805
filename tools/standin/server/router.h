#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "standin/wire/json.h"

namespace zelmora::standin {

struct Account;

/// A request that has passed its route's checks.
struct Request {
  /// The decoded values of the pattern's placeholders.
  std::vector<std::string> Values{};
  /// The JSON body, or a socket call's data.
  JsonValue Body{};
  /// Whose token it carried; none on routes that need no token.
  Account* Sender = nullptr;

  Account& User() const { return *Sender; }
  int IntValue(std::size_t index) const { return std::stoi(Values.at(index)); }
  std::string Text(std::string_view member) const { return AsText(Body.at(member)); }
  int Int(std::string_view member) const { return AsInt(Body.at(member)); }
};

/// Thrown by a handler to turn down a well-formed request. A socket call gets the message as its error text.
class Refusal : public std::runtime_error {
 public:
  Refusal(int status, const std::string& message) : std::runtime_error(message), Status(status) {}

  int Status;
};

/// What a request must bring along.
enum class Access {
  /// A good bearer token.
  Session,
  Anyone,
  /// The "lang" header.
  GameCenter,
  /// The "X-Api-Key" header.
  Localization,
  /// Nothing; the handler answers a JSON string that is sent as a web page.
  Browser,
};

/// One HTTP operation or socket call.
struct Route {
  /// "GET", "POST" or "CALL".
  std::string Verb;
  /// A path and query with the placeholders {text}, {int} and {int?}, or a socket call's method name.
  std::string Pattern;
  /// The body's shape, see `ExpectShape`.
  std::string Shape;
  Access Needs;
  std::function<JsonValue(const Request&)> Handler;
};

/// Finds the route of a request.
class Router {
 public:
  struct Match {
    const Route* Found;
    std::vector<std::string> Values;
  };

  void Add(Route route) { _routes.push_back(std::move(route)); }
  std::optional<Match> Find(std::string_view verb, std::string_view target) const;

 private:
  std::vector<Route> _routes;
};

/// Writes the routes of one feature. A handler is a member function of the feature or any callable; it takes the
/// `Request` and answers anything that converts to JSON.
template <class Feature>
class RouteTable {
 public:
  RouteTable(Router& router, Feature* feature, Access needs = Access::Session)
      : _router(router), _feature(feature), _needs(needs) {}

  void Get(std::string pattern, auto handler) const { Add("GET", std::move(pattern), "", handler); }
  void Post(std::string pattern, std::string shape, auto handler) const {
    Add("POST", std::move(pattern), std::move(shape), handler);
  }
  void Call(std::string method, std::string shape, auto handler) const {
    Add("CALL", std::move(method), std::move(shape), handler);
  }

 private:
  template <class Handler>
  void Add(std::string verb, std::string pattern, std::string shape, Handler handler) const {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      _router.Add({std::move(verb), std::move(pattern), std::move(shape), _needs, std::bind_front(handler, _feature)});
    } else {
      _router.Add({std::move(verb), std::move(pattern), std::move(shape), _needs, std::move(handler)});
    }
  }

  Router& _router;
  Feature* _feature;
  Access _needs;
};

}  // namespace zelmora::standin
