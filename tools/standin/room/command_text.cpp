#include "standin/room/command_text.h"

#include <algorithm>

#include "standin/wire/violations.h"

namespace zelmora::standin {

std::string TypeText(std::string_view fullName) {
  return std::string(fullName) + ", Assembly-CSharp";
}

boost::json::object TypedList(std::string_view elementName, boost::json::array values) {
  return {{"$type", TypeText(std::string(elementName) + "[]")}, {"$values", std::move(values)}};
}

std::string CommandText(std::string_view fullName, const boost::json::object& own, const boost::json::object& base) {
  boost::json::object command{{"$type", TypeText(fullName)}};
  command.insert(own.begin(), own.end());
  command.insert(base.begin(), base.end());
  return boost::json::serialize(command);
}

std::string CommandNameOf(std::string_view text) {
  constexpr std::string_view Marker = ".Commands.";
  const auto marker = text.find(Marker);
  if (marker == std::string_view::npos) return {};
  text.remove_prefix(marker + Marker.size());
  return std::string(text.substr(0, text.find_first_of(",\"")));
}

boost::json::value ParseCommand(std::string_view text) {
  boost::json::error_code error;
  auto value = boost::json::parse(text, error);
  if (error) throw ProtocolViolation("not JSON");
  return value;
}

CommandReader::CommandReader(const boost::json::value& value, std::string_view fullName,
                             std::initializer_list<std::string_view> members)
    : _object(value.if_object()) {
  if (!_object || _object->empty() || _object->begin()->key() != "$type") {
    throw ProtocolViolation("expected an object that begins with \"$type\"");
  }
  Expect("$type", boost::json::string(TypeText(fullName)));
  const auto named = [](const auto& member, std::string_view name) { return std::string_view(member.key()) == name; };
  if (std::equal(_object->begin() + 1, _object->end(), members.begin(), members.end(), named)) return;

  std::string expected = "expected the members $type";
  for (const auto name : members) expected.append(", ").append(name);
  throw ProtocolViolation(expected);
}

int CommandReader::Number(std::string_view member, int least, int most) const {
  const auto* number = Member(member).if_int64();
  if (!number || *number < least || *number > most) {
    Refuse(member, "an integer from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return static_cast<int>(*number);
}

bool CommandReader::Flag(std::string_view member) const {
  if (!Member(member).is_bool()) Refuse(member, "true or false");
  return Member(member).get_bool();
}

std::string CommandReader::Text(std::string_view member) const {
  if (!Member(member).is_string()) Refuse(member, "a text");
  return std::string(Member(member).get_string());
}

void CommandReader::Expect(std::string_view member, const boost::json::value& expected) const {
  if (Member(member) != expected) Refuse(member, boost::json::serialize(expected));
}

void CommandReader::Refuse(std::string_view member, const std::string& expected) const {
  throw ProtocolViolation(std::string(member) + " must be " + expected);
}

}  // namespace zelmora::standin
