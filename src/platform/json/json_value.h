#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

namespace boost::json {
class value;
}

namespace zelmora::platform {

/// A text that is not JSON, or a value that does not fit what it is read as. The message says where and why, and
/// never quotes the value, which may be a secret.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const QString& reason, const QString& path = {});

  /// The same error as seen from one level up; `step` is a member name or "[index]".
  [[nodiscard]] JsonError Within(const QString& step) const;

 private:
  QString _reason;
  QString _path;
};

/// Any JSON value: immutable, cheap to copy, and null by default. A record holds one where the content is free-form.
class JsonValue {
 public:
  JsonValue() = default;

  /// Throws `JsonError` unless the whole text is one JSON value.
  [[nodiscard]] static JsonValue Parse(QByteArrayView utf8);
  [[nodiscard]] static JsonValue Parse(const QByteArray& utf8) { return Parse(QByteArrayView(utf8)); }
  [[nodiscard]] static JsonValue Parse(const QString& text) { return Parse(QByteArrayView(text.toUtf8())); }
  [[nodiscard]] static JsonValue Parse(const char* utf8) { return Parse(QByteArrayView(utf8)); }

  [[nodiscard]] bool IsNull() const;
  [[nodiscard]] bool IsBool() const;
  [[nodiscard]] bool IsNumber() const;
  [[nodiscard]] bool IsText() const;
  [[nodiscard]] bool IsArray() const;
  [[nodiscard]] bool IsObject() const;

  /// The member of that name, matched exactly and then ignoring case; none when missing or when this is no object.
  [[nodiscard]] std::optional<JsonValue> Find(std::string_view name) const;
  /// As `Find`, with null for a missing member.
  [[nodiscard]] JsonValue operator[](std::string_view name) const { return Find(name).value_or(JsonValue()); }

  // The conversions throw `JsonError` for a value of another kind. Numbers may come as text, and the reverse.
  [[nodiscard]] bool AsBool() const;
  [[nodiscard]] std::int64_t AsInteger() const;
  [[nodiscard]] double AsNumber() const;
  /// The null string for null.
  [[nodiscard]] QString AsText() const;
  /// The elements of an array, or of the array that an object holds as "$values".
  [[nodiscard]] std::vector<JsonValue> Items() const;
  /// An object's members in the order received, without "$type".
  [[nodiscard]] std::vector<std::pair<QString, JsonValue>> Members() const;
  /// As `Members`, with each name as it was received, in UTF-8, and nothing copied: `visit(name, value)`.
  template <class Visit>
  void ForEachMember(Visit&& visit) const {
    VisitMembers([](std::string_view name, const JsonValue& value,
                    void* context) { (*static_cast<std::remove_reference_t<Visit>*>(context))(name, value); },
                 &visit);
  }

  /// The value as compact JSON text.
  [[nodiscard]] QByteArray Serialized() const;

  /// Compares content; the order of an object's members does not count.
  bool operator==(const JsonValue& other) const;

 private:
  explicit JsonValue(std::shared_ptr<const boost::json::value> value) : _value(std::move(value)) {}
  [[nodiscard]] const boost::json::value& Node() const;
  [[nodiscard]] JsonValue Child(const boost::json::value& child) const;
  void VisitMembers(void (*visit)(std::string_view, const JsonValue&, void*), void* context) const;

  std::shared_ptr<const boost::json::value> _value;
};

}  // namespace zelmora::platform
