#pragma once

// Reads and writes records, lists, maps and scalars as JSON. Include it in source files; a header that only declares
// a record needs "platform/json/describe.h" alone.
//
// Members are matched exactly, then ignoring case. A missing member keeps its default and an unknown one is skipped.
// Null clears a text, a list, an optional or a record, and is an error for a number, a truth value or a date. The null
// `QString` is JSON null; the empty one is "".

#include "platform/json/json_converter.h"

#ifndef Q_MOC_RUN
namespace zelmora::platform {

/// Throws `JsonError`. A record must be present: ask for `std::optional<Record>` where null is allowed.
template <class T>
[[nodiscard]] T FromJson(const JsonValue& json) {
  T value = T();
  ReadJson(json, value);
  return value;
}

/// Reads a `QString` or UTF-8 bytes.
template <class T, class Text>
  requires requires(const Text& text) { JsonValue::Parse(text); }
[[nodiscard]] T FromJson(const Text& text) {
  return FromJson<T>(JsonValue::Parse(text));
}

/// As `FromJson`, with none in place of the error.
template <class T, class Source>
[[nodiscard]] std::optional<T> TryFromJson(const Source& source) {
  try {
    return FromJson<T>(source);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

/// Compact UTF-8 text.
template <class T>
[[nodiscard]] QByteArray ToJson(const T& value, JsonTypeNames typeNames = JsonTypeNames::Omit) {
  JsonWriter writer(typeNames);
  WriteJson(writer, value);
  return writer.Result();
}

template <class T>
[[nodiscard]] QString ToJsonText(const T& value, JsonTypeNames typeNames = JsonTypeNames::Omit) {
  return QString::fromUtf8(ToJson(value, typeNames));
}

template <class T>
[[nodiscard]] JsonValue ToJsonValue(const T& value) {
  return JsonValue::Parse(ToJson(value));
}

/// An object that is too small or too local to deserve a record: `JsonObject().Add("step", 3).Add("name", name)`.
class JsonObject {
 public:
  JsonObject() { _writer.BeginObject(); }

  template <class T>
  JsonObject& Add(QAnyStringView name, const T& value) {
    _writer.Name(name);
    WriteJson(_writer, value);
    return *this;
  }

  [[nodiscard]] QByteArray Serialized() const { return _writer.Result() + '}'; }

 private:
  JsonWriter _writer;
};

template <>
struct JsonConverter<JsonObject> {
  static void Write(JsonWriter& writer, const JsonObject& object) { writer.Raw(object.Serialized()); }
};

}  // namespace zelmora::platform
#endif
