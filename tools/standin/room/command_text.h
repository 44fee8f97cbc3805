#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace zelmora::standin {

/// The "$type" text of a class with the given full name.
std::string TypeText(std::string_view fullName);

/// A list in the form that carries a type name.
boost::json::object TypedList(std::string_view elementName, boost::json::array values);

/// A command's text: "$type", its own members, then those of its base.
std::string CommandText(std::string_view fullName, const boost::json::object& own, const boost::json::object& base);

/// The class that a command text names, without its namespace: "PlayCardCmd". Empty when it names none.
std::string CommandNameOf(std::string_view text);

/// Reads an object of a client's command, and throws `ProtocolViolation` at anything but the exact form.
class CommandReader {
 public:
  /// `members` are those that must follow "$type", in their order.
  CommandReader(const boost::json::value& value, std::string_view fullName,
                std::initializer_list<std::string_view> members);

  int Number(std::string_view member, int least, int most) const;
  bool Flag(std::string_view member) const;
  std::string Text(std::string_view member) const;
  const boost::json::value& Member(std::string_view member) const { return _object->at(member); }

  void Expect(std::string_view member, const boost::json::value& expected) const;

 private:
  [[noreturn]] void Refuse(std::string_view member, const std::string& expected) const;

  const boost::json::object* _object;
};

/// Throws `ProtocolViolation` for a text that is not JSON.
boost::json::value ParseCommand(std::string_view text);

}  // namespace zelmora::standin
