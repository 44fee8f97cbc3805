#pragma once

// The wire form that the commands of both games share: a JSON object whose "$type" names its class. A game's commands
// are a `std::variant` of records that each have a `JsonTypeName`. Include this in source files only.

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "platform/json/json.h"
#include "platform/vocabulary.h"

namespace zelmora::realtime {

/// A type name without the module that may follow it.
constexpr std::string_view FullNameOf(std::string_view typeName) {
  return typeName.substr(0, typeName.find(','));
}

/// Whether a received "$type" means the class of that full name.
using TypeNameTest = bool (*)(std::string_view received, std::string_view fullName);

template <class... Cmds>
QString WriteTypedCommand(const std::variant<Cmds...>& command) {
  return std::visit([](const auto& cmd) { return ToJsonText(cmd, JsonTypeNames::Write); }, command);
}

/// Reads the text as the first class that its "$type" means, so a server can make nothing but a command. Throws
/// `JsonError`.
template <class... Cmds>
std::variant<Cmds...> ReadTypedCommand(std::type_identity<std::variant<Cmds...>> /*commands*/, const QString& text,
                                       TypeNameTest means) {
  using Command = std::variant<Cmds...>;
  struct Reader {
    std::string_view FullName;
    Command (*Read)(const JsonValue&);
  };
  static constexpr std::array Readers{
      Reader{FullNameOf(Cmds::JsonTypeName), [](const JsonValue& json) { return Command(FromJson<Cmds>(json)); }}...};

  const JsonValue json = JsonValue::Parse(text);
  const JsonValue type = json["$type"];
  const std::string received = type.IsText() ? type.AsText().toStdString() : std::string();
  for (const Reader& reader : Readers) {
    if (means(received, reader.FullName)) return reader.Read(json);
  }
  throw JsonError(u"json does not have the $type property, TypeNameHandling must be enabled in serializer"_s);
}

/// Whether the command carries its own class's "Type" code and `contentCheck` accepts its members.
template <class ContentCheck, class... Cmds>
bool IsWellFormedCommand(const std::variant<Cmds...>& command, ContentCheck contentCheck) {
  return std::visit([&]<class Cmd>(const Cmd& cmd) { return cmd.Type == Cmd().Type && contentCheck(cmd); }, command);
}

/// `ReadTypedCommand`, which also throws `JsonError` for a command that is not well formed.
template <class ContentCheck, class... Cmds>
std::variant<Cmds...> ReadWellFormedCommand(std::type_identity<std::variant<Cmds...>> commands, const QString& text,
                                            TypeNameTest means, ContentCheck contentCheck) {
  auto command = ReadTypedCommand(commands, text, means);
  if (!IsWellFormedCommand(command, contentCheck)) throw JsonError(u"the command is incomplete or out of range"_s);
  return command;
}

/// Calls on `handler` the one of `operations` that takes the command's class. A game's handler lists one member
/// function for each of its commands; a command without one does not compile.
template <class Handler, class... Cmds, class... Operations>
void DispatchCommand(Handler& handler, const std::variant<Cmds...>& command,
                     const std::tuple<Operations...>& operations) {
  std::visit([&]<class Cmd>(const Cmd& cmd) { (handler.*std::get<void (Handler::*)(const Cmd&)>(operations))(cmd); },
             command);
}

}  // namespace zelmora::realtime
