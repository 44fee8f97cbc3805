#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standin/wire/json.h"

namespace zelmora::standin {

/// What goes wrong with an HTTP request, a socket upgrade or a socket call. It strikes once unless told otherwise.
struct Fault {
  enum class Kind { None, Status, Body, Error, Delay, Silence, Cut, LostAnswer, Close, Edit };

  /// Answers an HTTP request or an upgrade with this status, without carrying it out.
  static Fault Status(int status, std::string body = {});
  /// Answers with this very text (empty, malformed or hand-made), without carrying the request out. For a socket
  /// call the text is the answer's "Data".
  static Fault Body(std::string body);
  /// Refuses: a socket call with this error text, an HTTP request with status 400 and this message.
  static Fault Error(std::string message);
  /// Carries the request out at once and answers late. An upgrade is accepted late.
  static Fault Delay(std::chrono::milliseconds delay);
  /// Neither carries the request out nor answers.
  static Fault Silence();
  /// Drops the connection without carrying the request out.
  static Fault Cut();
  /// Carries the request out and loses the answer: HTTP is cut, a socket call gets silence.
  static Fault LostAnswer();
  /// Accepts an upgrade and closes it with this reason.
  static Fault Close(std::string reason);
  /// Carries the request out and changes the answer.
  static Fault Edit(std::function<void(JsonValue&)> edit);

  Fault Times(int times) const;
  Fault Always() const { return Times(std::numeric_limits<int>::max()); }

  Kind What = Kind::None;
  int HttpStatus = 200;
  std::string Text{};
  std::chrono::milliseconds Wait{};
  std::function<void(JsonValue&)> EditAnswer{};
  int Remaining = 1;
};

/// The faults that have yet to strike, in the order given.
class FaultPlan {
 public:
  void Add(std::string name, Fault fault);
  /// Drops the faults that were added under `name`, or all of them.
  void Clear(std::string_view name = {});
  /// Uses up the first fault whose name `request` begins with. Its kind is `None` when there is none.
  Fault Take(std::string_view request);

 private:
  std::vector<std::pair<std::string, Fault>> _faults;
};

}  // namespace zelmora::standin
