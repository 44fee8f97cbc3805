#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>

#ifndef Q_MOC_RUN
#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#endif

#include "platform/json/describe.h"
#include "platform/json/json_value.h"
#include "platform/json/json_writer.h"
#include "platform/text/date_time.h"
#include "platform/text/enum_name.h"

#ifndef Q_MOC_RUN
namespace zelmora::platform {

/// The JSON form of one type. A type with a form of its own specialises it with
///   static void Read(const JsonValue& json, T& value);
///   static void Write(JsonWriter& writer, const T& value);
/// and may call `ReadJson` and `WriteJson` for its parts.
template <class T>
struct JsonConverter;

/// Reads into an existing value; a record keeps the members that `json` leaves out.
template <class T>
void ReadJson(const JsonValue& json, T& value) {
  JsonConverter<T>::Read(json, value);
}

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
  JsonConverter<T>::Write(writer, value);
}

/// A struct made known with `ZELMORA_RECORD`. It may have `void AfterRead(const JsonValue&)` to compute members, and
/// `static constexpr std::string_view JsonTypeName` for `JsonTypeNames::Write`.
template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;

/// A value that travels as one text, as a member and as the key of a map. `FromJsonText` throws on a bad text.
template <class T>
concept JsonText = requires(const T& value, const QString& text) {
  { value.ToJsonText() } -> std::same_as<QString>;
  { T::FromJsonText(text) } -> std::same_as<T>;
};

// Everything that loops or reports errors works on untyped fields and is compiled once, so that reading a record
// costs its source file one small function per type.
namespace json_detail {

using ReadFunction = void (*)(const JsonValue&, void*);
using WriteFunction = void (*)(JsonWriter&, const void*);

struct ReadSlot {
  std::string_view Name;
  void* Member;
  ReadFunction Read;
};

struct WriteSlot {
  std::string_view Name;
  const void* Member;
  WriteFunction Write;
};

void ReadObject(const JsonValue& json, std::span<const ReadSlot> fields);
void WriteObject(JsonWriter& writer, std::span<const WriteSlot> fields, std::string_view typeName = {});
void ReadItems(const JsonValue& json, void* list, ReadFunction append);
void ReadEntries(const JsonValue& json, void* map, void (*insert)(const QString&, const JsonValue&, void*));
std::int64_t ReadKey(const QString& key);
[[noreturn]] void ThrowOutOfRange();

/// Null empties a record that is held by value, as it does a text or a list.
template <class T>
void ReadMember(const JsonValue& json, void* member) {
  auto& value = *static_cast<T*>(member);
  if constexpr (JsonRecord<T>) {
    if (json.IsNull()) {
      value = T();
      return;
    }
  }
  ReadJson(json, value);
}

template <class T>
void WriteMember(JsonWriter& writer, const void* member) {
  WriteJson(writer, *static_cast<const T*>(member));
}

template <class T>
ReadSlot Slot(std::string_view name, T& member) {
  return {name, &member, &ReadMember<T>};
}

template <class T>
WriteSlot Slot(std::string_view name, const T& member) {
  return {name, &member, &WriteMember<T>};
}

template <class Record>
using MembersOf = boost::describe::describe_members<Record, boost::describe::mod_any_access>;
template <class Record>
using BasesOf = boost::describe::describe_bases<Record, boost::describe::mod_any_access>;

/// How many members the record and its bases have.
template <class Record, template <class...> class List, class... Members, class... Bases>
constexpr std::size_t CountSlots(List<Members...>, List<Bases...>) {
  return (sizeof...(Members) + ... +
          CountSlots<typename Bases::type>(MembersOf<typename Bases::type>(), BasesOf<typename Bases::type>()));
}

/// Lists the given members of the record, and then the members of the given bases.
template <class Record, class SlotType, template <class...> class List, class... Members, class... Bases>
void CollectSlots(Record& record, SlotType*& next, List<Members...>, List<Bases...>) {
  ((*next++ = Slot(Members::name, record.*Members::pointer)), ...);
  (CollectSlots(record, next, MembersOf<typename Bases::type>(), BasesOf<typename Bases::type>()), ...);
}

/// The record's slots, on the stack: a record is read and written often, as each command that a room receives.
template <class SlotType, class Record>
auto SlotsOf(Record& record) {
  using Type = std::remove_const_t<Record>;
  std::array<SlotType, CountSlots<Type>(MembersOf<Type>(), BasesOf<Type>())> fields{};
  SlotType* next = fields.data();
  CollectSlots(record, next, MembersOf<Type>(), BasesOf<Type>());
  return fields;
}

template <std::integral T>
T Narrow(std::int64_t value) {
  if (!std::in_range<T>(value)) ThrowOutOfRange();
  return static_cast<T>(value);
}

template <class Key>
Key KeyFromText(const QString& text) {
  if constexpr (JsonText<Key>) {
    return Key::FromJsonText(text);
  } else if constexpr (std::integral<Key>) {
    return Narrow<Key>(ReadKey(text));
  } else {
    return text;
  }
}

template <class Key>
QString KeyText(const Key& key) {
  if constexpr (JsonText<Key>) {
    return key.ToJsonText();
  } else if constexpr (std::integral<Key>) {
    return QString::number(key);
  } else {
    return key;
  }
}

template <class T>
concept Pointer = requires { typename T::element_type; };

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = !Map<T> && requires(T list, typename T::value_type item) { list.insert(list.end(), item); };

}  // namespace json_detail

#define ZELMORA_DECLARE_JSON_CONVERTER(Type)                  \
  template <>                                                 \
  struct JsonConverter<Type> {                                \
    static void Read(const JsonValue& json, Type& value);     \
    static void Write(JsonWriter& writer, const Type& value); \
  }
ZELMORA_DECLARE_JSON_CONVERTER(bool);
ZELMORA_DECLARE_JSON_CONVERTER(float);
ZELMORA_DECLARE_JSON_CONVERTER(double);
ZELMORA_DECLARE_JSON_CONVERTER(QString);
ZELMORA_DECLARE_JSON_CONVERTER(DateTime);
ZELMORA_DECLARE_JSON_CONVERTER(TimeSpan);
ZELMORA_DECLARE_JSON_CONVERTER(JsonValue);
#undef ZELMORA_DECLARE_JSON_CONVERTER

template <std::integral T>
struct JsonConverter<T> {
  static void Read(const JsonValue& json, T& value) { value = json_detail::Narrow<T>(json.AsInteger()); }
  static void Write(JsonWriter& writer, T value) { writer.Integer(value); }
};

/// Travels as its code, and keeps a code that it has no name for. One made known with `ZELMORA_ENUM` is also read
/// from a name.
template <class T>
  requires std::is_enum_v<T>
struct JsonConverter<T> {
  static void Read(const JsonValue& json, T& value) {
    if constexpr (NamedEnum<T>) {
      if (const auto named = json.IsText() ? EnumFromName<T>(json.AsText()) : std::nullopt) {
        value = *named;
        return;
      }
    }
    value = static_cast<T>(json_detail::Narrow<std::underlying_type_t<T>>(json.AsInteger()));
  }
  static void Write(JsonWriter& writer, T value) { writer.Integer(static_cast<std::int64_t>(value)); }
};

template <JsonText T>
struct JsonConverter<T> {
  static void Read(const JsonValue& json, T& value) { value = json.IsNull() ? T() : T::FromJsonText(json.AsText()); }
  static void Write(JsonWriter& writer, const T& value) { writer.Text(value.ToJsonText()); }
};

template <class T>
struct JsonConverter<std::optional<T>> {
  static void Read(const JsonValue& json, std::optional<T>& value) {
    json.IsNull() ? value.reset() : ReadJson(json, value.emplace());
  }
  static void Write(JsonWriter& writer, const std::optional<T>& value) {
    value ? WriteJson(writer, *value) : writer.Null();
  }
};

/// Reading makes a new object, so whoever shares the old one does not see it change.
template <class T>
struct JsonConverter<std::shared_ptr<T>> {
  static void Read(const JsonValue& json, std::shared_ptr<T>& value) {
    auto fresh = json.IsNull() ? nullptr : std::make_shared<std::remove_const_t<T>>();
    if (fresh) ReadJson(json, *fresh);
    value = std::move(fresh);
  }
  static void Write(JsonWriter& writer, const std::shared_ptr<T>& value) {
    value ? WriteJson(writer, *value) : writer.Null();
  }
};

/// A vector, a `QList` or a set. Null reads as empty, and a null among records is left out.
template <json_detail::List T>
struct JsonConverter<T> {
  static void Read(const JsonValue& json, T& list) {
    list.clear();
    json_detail::ReadItems(json, &list, &Append);
  }
  static void Write(JsonWriter& writer, const T& list) {
    writer.BeginArray();
    for (const auto& item : list) WriteJson(writer, item);
    writer.EndArray();
  }

 private:
  static void Append(const JsonValue& json, void* target) {
    using Item = typename T::value_type;
    if ((JsonRecord<Item> || json_detail::Pointer<Item>) && json.IsNull()) return;
    Item item = Item();
    ReadJson(json, item);
    auto& list = *static_cast<T*>(target);
    list.insert(list.end(), std::move(item));
  }
};

/// A standard map whose keys are texts, integers or `JsonText` values.
template <json_detail::Map T>
struct JsonConverter<T> {
  static void Read(const JsonValue& json, T& map) {
    map.clear();
    json_detail::ReadEntries(json, &map, &Insert);
  }
  static void Write(JsonWriter& writer, const T& map) {
    writer.BeginObject();
    for (const auto& [key, value] : map) {
      writer.Name(json_detail::KeyText(key));
      WriteJson(writer, value);
    }
    writer.EndObject();
  }

 private:
  static void Insert(const QString& key, const JsonValue& json, void* map) {
    auto& value = (*static_cast<T*>(map))[json_detail::KeyFromText<typename T::key_type>(key)];
    json_detail::ReadMember<typename T::mapped_type>(json, &value);
  }
};

template <class Key, class Value>
struct JsonConverter<std::pair<Key, Value>> {
  static void Read(const JsonValue& json, std::pair<Key, Value>& pair) {
    json_detail::ReadObject(json, {{json_detail::Slot("Key", pair.first), json_detail::Slot("Value", pair.second)}});
  }
  static void Write(JsonWriter& writer, const std::pair<Key, Value>& pair) {
    json_detail::WriteObject(writer, {{json_detail::Slot("Key", pair.first), json_detail::Slot("Value", pair.second)}});
  }
};

template <JsonRecord T>
struct JsonConverter<T> {
  static void Read(const JsonValue& json, T& record) {
    json_detail::ReadObject(json, json_detail::SlotsOf<json_detail::ReadSlot>(record));
    if constexpr (requires { record.AfterRead(json); }) record.AfterRead(json);
  }
  static void Write(JsonWriter& writer, const T& record) {
    std::string_view typeName;
    if constexpr (requires { T::JsonTypeName; }) typeName = T::JsonTypeName;
    json_detail::WriteObject(writer, json_detail::SlotsOf<json_detail::WriteSlot>(record), typeName);
  }
};

}  // namespace zelmora::platform
#endif
