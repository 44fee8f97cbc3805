#pragma once

#include <span>
#include <string>
#include <string_view>

#include "standin/wire/json.h"

namespace zelmora::standin {

/// The command classes of one game, and the framing that both games give them: "$type", the command's own members,
/// "Type" and the sender.
struct CommandSet {
  /// Throws `std::invalid_argument` for a class that the game does not have.
  JsonObject Frame(std::string_view name, const JsonObject& members, JsonValue sender) const;
  /// Reads a client's command. Throws `ProtocolViolation` unless its own members have the given `ExpectShape` shapes.
  JsonValue Read(std::string_view text, const JsonObject& shapes, JsonValue sender) const;

  /// With its closing point.
  std::string_view Namespace;
  std::span<const std::string_view> NamesByCode;
  std::string_view SenderMember;
};

/// The "$type" text of a class with the given full name.
std::string TypeText(std::string_view fullName);

/// A list in the form that carries a type name.
JsonObject TypedList(std::string_view elementName, JsonArray values);

/// The class that a command text names, without its namespace: "PlayCardCmd". Empty when it names none.
std::string CommandNameOf(std::string_view text);

/// An integer member. Throws `ProtocolViolation` when it lies outside the bounds.
int BoundedMember(const JsonValue& object, std::string_view member, int least, int most);

}  // namespace zelmora::standin
