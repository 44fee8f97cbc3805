#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

namespace zelmora::platform {

/// Whether a record that has a `static constexpr JsonTypeName` begins with a "$type" member holding it.
enum class JsonTypeNames { Omit, Write };

/// Builds one compact JSON text front to back and places the commas.
class JsonWriter {
 public:
  explicit JsonWriter(JsonTypeNames typeNames = JsonTypeNames::Omit) : _typeNames(typeNames) {}

  void BeginObject();
  /// Starts the member whose value is written next.
  void Name(QAnyStringView name);
  void EndObject();
  void BeginArray();
  void EndArray();

  void Null();
  void Bool(bool value);
  void Integer(std::int64_t value);
  /// JSON has no infinity and no NaN: they are written as null.
  void Number(double value);
  void Number(float value);
  /// The null string is written as null.
  void Text(const QString& value);
  /// A value that is JSON text already.
  void Raw(QByteArrayView json);

  [[nodiscard]] bool WritesTypeNames() const { return _typeNames == JsonTypeNames::Write; }
  [[nodiscard]] const QByteArray& Result() const { return _text; }

 private:
  void Quote(const QString& text);

  JsonTypeNames _typeNames;
  QByteArray _text;
};

}  // namespace zelmora::platform
