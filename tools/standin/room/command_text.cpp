/*
 * Writes and reads the framed command texts of both games. `Read` builds its expected shape with
 * `Frame`, so a change to the framing applies to both directions.
 */
#include "standin/room/command_text.h"

#include <algorithm>
#include <stdexcept>

#include "standin/wire/violations.h"

namespace zelmora::standin {

JsonObject CommandSet::Frame(std::string_view name, const JsonObject& members, JsonValue sender) const {
  const auto found = std::ranges::find(NamesByCode, name);
  if (found == NamesByCode.end()) throw std::invalid_argument("no such command: " + std::string(name));
  JsonObject command{{"$type", TypeText(std::string(Namespace).append(name))}};
  command.insert(members.begin(), members.end());
  // The code is the name's position, so reordering `NamesByCode` changes what goes over the wire.
  // It is set after the insertion and therefore wins over a member of the same name.
  command["Type"] = found - NamesByCode.begin();
  command[SenderMember] = std::move(sender);
  return command;
}

JsonValue CommandSet::Read(std::string_view text, const JsonObject& shapes, JsonValue sender) const {
  JsonValue command = ParseStrictly(text);
  ExpectShape(command, Frame(CommandNameOf(text), shapes, std::move(sender)), "command");
  return command;
}

std::string TypeText(std::string_view fullName) {
  return std::string(fullName) + ", Assembly-CSharp";
}

JsonObject TypedList(std::string_view elementName, JsonArray values) {
  return {{"$type", TypeText(std::string(elementName) + "[]")}, {"$values", std::move(values)}};
}

// Searches the raw text without parsing it, and the first marker counts. From
// ".Commands.PlayCardCmd, Assembly-CSharp" it cuts at the comma and answers "PlayCardCmd".
std::string CommandNameOf(std::string_view text) {
  constexpr std::string_view Marker = ".Commands.";
  const auto marker = text.find(Marker);
  if (marker == std::string_view::npos) return {};
  text.remove_prefix(marker + Marker.size());
  return std::string(text.substr(0, text.find_first_of(",\"")));
}

// Both bounds are allowed values.
int BoundedMember(const JsonValue& object, std::string_view member, int least, int most) {
  const int number = AsInt(object.at(member));
  if (number < least || number > most) throw ProtocolViolation(std::string(member) + " is out of range");
  return number;
}

}  // namespace zelmora::standin
