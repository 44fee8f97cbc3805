/*
 * Leads a request from arrival to answer and logs its outcome. `Take` finds the route and the
 * sender, draws a fault and lets `Serve` choose: some faults answer or cut at once, upgrades go to
 * the listener, and the rest go through their route's checks to its handler. Clients kept waiting
 * by a delay or a silence stand in a shared map. Malformed requests are recorded as violations,
 * while a handler's refusal is an ordinary answer.
 */
#include "standin/server/front_door.h"

#include <algorithm>
#include <utility>

namespace zelmora::standin {

namespace {

constexpr std::string_view EventSocketPath = "core/ws/event";
constexpr std::string_view RoomSocketPath = "core/ws/room/";
constexpr std::string_view BearerScheme = "Bearer ";
constexpr int SwitchingProtocols = 101;

HttpAnswer ErrorAnswer(int status, std::string_view detail, std::string_view message) {
  return {.Status = status, .Body = serialize(JsonObject{{"detail", detail}, {"message", message}})};
}

void ExpectThat(bool holds, const char* complaint) {
  if (!holds) throw ProtocolViolation(complaint);
}

void ExpectHeaders(const HttpMessage& message, Access needs) {
  if (needs == Access::Session) {
    ExpectThat(message.Header("authorization").starts_with("Bearer"), "no bearer Authorization header");
  } else if (needs == Access::GameCenter) {
    const auto language = message.Header("lang");
    ExpectThat(language == "persian" || language == "english", "the lang header is neither persian nor english");
  } else if (needs == Access::Localization) {
    ExpectThat(!message.Header("x-api-key").empty(), "no X-Api-Key header");
  }
}

JsonValue CheckedBody(const HttpMessage& message, const Route& route) {
  // An empty shape means that the route takes no body; the handler then sees JSON null.
  if (route.Shape.empty()) {
    ExpectThat(message.Body.empty(), "a body where none belongs");
    return nullptr;
  }
  ExpectThat(message.Header("content-type").starts_with("application/json"), "the body is not declared as JSON");
  auto body = ParseStrictly(message.Body);
  ExpectShape(body, boost::json::parse(route.Shape));
  return body;
}

// Whom the socket is for is settled once it is open, where a backend closes it as unauthorised.
void ExpectSocketRequest(const HttpMessage& message) {
  ExpectThat(message.Target == EventSocketPath || message.Target.starts_with(RoomSocketPath), "no such socket");
  ExpectThat(message.Header("compressed") == "true", "the Compressed header is not true");
  ExpectThat(message.Headers.contains("x-language"), "no X-Language header");
  ExpectThat(message.Headers.contains("clientversion"), "no ClientVersion header");
}

}  // namespace

void FrontDoor::Take(const HttpMessage& message, Exchange exchange) {
  const auto match = _world.Routes.Find(message.Verb, message.Target);
  const auto* sender = SenderOf(message);
  // An empty or malformed body is logged as null instead of throwing, since it is parsed here
  // before any check.
  boost::json::error_code ignored;
  // Braced initialisers run in the order written, so the sender's id is copied before any handler
  // runs, and `At` is read after it. The fault is drawn by target alone: it strikes whatever the
  // verb, and is used up even when no route matches.
  _world.Log.Add({.Name = message.Target,
                  .UserId = sender ? sender->Id : "",
                  .Body = boost::json::parse(message.Body, ignored),
                  .Http = message,
                  .Status = Serve(message, exchange, _world.Faults.Take(message.Target), match ? &*match : nullptr),
                  .At = _world.Elapsed()},
                 match ? match->Found->Pattern : message.Target);
}

int FrontDoor::HeldCount() const {
  // Entries whose client has gone stay in the map until a later `Hold` sweeps them, so they are
  // left out here.
  return static_cast<int>(std::ranges::count_if(_held, [](const auto& held) { return held.second.IsOpen(); }));
}

Account* FrontDoor::SenderOf(const HttpMessage& message) {
  const auto authorization = message.Header("authorization");
  // The trailing space counts: a bare "Bearer" passes the header checks but yields no sender,
  // which ends in a 401.
  if (!authorization.starts_with(BearerScheme)) return nullptr;
  return _world.Accounts.Authenticate(TokenKind::Session, authorization.substr(BearerScheme.size()));
}

// Returns the status for the log, 0 standing for no answer. A delayed request is logged at once
// with the status that it will get later.
int FrontDoor::Serve(const HttpMessage& message, Exchange exchange, const Fault& fault, const Router::Match* match) {
  using enum Fault::Kind;
  if (fault.What == Silence) {
    Hold(exchange, fault, nullptr);
    return 0;
  }
  if (fault.What == Cut) {
    exchange.Cut();
    return 0;
  }
  if (fault.What == Status || fault.What == Body || fault.What == Error) {
    exchange.Answer(fault.What == Error ? ErrorAnswer(fault.HttpStatus, "refused", fault.Text)
                                        : HttpAnswer{.Status = fault.HttpStatus, .Body = fault.Text});
    return fault.HttpStatus;
  }
  if (message.IsUpgrade()) return Upgrade(message, exchange, fault);

  // The handler runs before any waiting, so a late or lost answer still leaves its effects behind.
  const auto answer = CarryOut(message, match, fault);
  if (fault.What == LostAnswer) {
    exchange.Cut();
    return 0;
  }
  Hold(exchange, fault, [exchange, answer] { exchange.Answer(answer); });
  return answer.Status;
}

HttpAnswer FrontDoor::CarryOut(const HttpMessage& message, const Router::Match* match, const Fault& fault) {
  if (!match) {
    _world.Violations.Record(message.Verb + " " + message.Target + ": no such operation");
    return ErrorAnswer(404, "not-found", "no such operation");
  }
  const Route& route = *match->Found;
  try {
    // The client always names the scheme, with or without a token; a backend turns either away as unauthorised.
    if (route.Needs == Access::Session && !message.Header("authorization").starts_with("Bearer")) {
      _world.Violations.Record(route.Verb + " " + route.Pattern + ": no bearer Authorization header");
      throw Refusal(401, "Unauthorized");
    }
    ExpectHeaders(message, route.Needs);
    // Without a valid token the body is never read, so the answer is always the one that starts a new login.
    Request request{.Values = match->Values};
    if (route.Needs == Access::Session) {
      request.Sender = SenderOf(message);
      if (!request.Sender) throw Refusal(401, "Unauthorized");
    }
    request.Body = CheckedBody(message, route);
    auto result = route.Handler(request);
    if (fault.EditAnswer) fault.EditAnswer(result);
    if (route.Needs == Access::Browser) return {.Body = AsText(result), .ContentType = "text/html; charset=utf-8"};
    return {.Body = serialize(result)};
  } catch (const Refusal& refusal) {
    // `Refusal` is itself a `std::exception`, so it must be caught ahead of the general clause, or
    // each refusal would be recorded as a violation.
    return ErrorAnswer(refusal.Status, "refused", refusal.what());
  } catch (const std::exception& violation) {
    // Whatever else is thrown above ends here, such as a handler's read of a body member that is
    // absent, and becomes a 400.
    _world.Violations.Record(route.Verb + " " + route.Pattern + ": " + violation.what());
    return ErrorAnswer(400, "violation", violation.what());
  }
}

int FrontDoor::Upgrade(const HttpMessage& message, Exchange exchange, const Fault& fault) {
  try {
    ExpectSocketRequest(message);
  } catch (const ProtocolViolation& violation) {
    _world.Violations.Record("upgrade of " + message.Target + ": " + violation.what());
    exchange.Answer(ErrorAnswer(400, "violation", violation.what()));
    return 400;
  }
  if (!message.Header("authorization").starts_with("Bearer")) {
    // Recorded but not turned away: the upgrade goes on, and `Admit` closes the opened socket as
    // unauthorised.
    _world.Violations.Record("upgrade of " + message.Target + ": no bearer Authorization header");
  }
  // Both callbacks may run after this call has returned, so they own copies of the message and the
  // fault.
  Hold(exchange, fault, [this, message, exchange, fault] {
    _listener.Upgrade(exchange, [this, message, fault](std::unique_ptr<Connection> connection) {
      if (fault.What == Fault::Kind::Close) return connection->Close(fault.Text);
      Admit(message, std::move(connection));
    });
  });
  return SwitchingProtocols;
}

void FrontDoor::Admit(const HttpMessage& message, std::unique_ptr<Connection> connection) {
  // The token is judged once the socket is open, so one that is no longer good after a delay is
  // turned away.
  auto* sender = SenderOf(message);
  if (!sender) return connection->Close("UNAUTHORIZED");
  if (message.Target == EventSocketPath) return _events.Join(*sender, std::move(connection));
  // The rest of the target names the room: "core/ws/room/42" joins "42".
  _rooms.Join(message.Target.substr(RoomSocketPath.size()), sender->Id, std::move(connection));
}

// Goes on at once, later or never, as the fault has it.
void FrontDoor::Hold(Exchange exchange, const Fault& fault, std::function<void()> resume) {
  if (fault.What != Fault::Kind::Delay && fault.What != Fault::Kind::Silence) return resume();
  // Silent clients have no timer that removes them, so without this sweep they would pile up after
  // leaving.
  std::erase_if(_held, [](const auto& held) { return !held.second.IsOpen(); });
  const int key = ++_lastHeld;
  _held.emplace(key, exchange);
  if (fault.What == Fault::Kind::Silence) return;
  _world.Later(fault.Wait, [this, key, resume = std::move(resume)] {
    // The entry may have been swept already; erasing by key then does nothing, and `resume` runs
    // all the same.
    _held.erase(key);
    resume();
  });
}

}  // namespace zelmora::standin
