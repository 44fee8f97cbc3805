/*
 * Appends JSON tokens to one byte array, where names and values pass through Raw for their comma;
 * nothing checks the nesting, so the caller must pair the brackets and follow each name with a
 * value.
 */
#include "platform/json/json_writer.h"

#include <cmath>

#include <boost/json/serialize.hpp>

#include "platform/text/numbers.h"

namespace zelmora::platform {

void JsonWriter::BeginObject() {
  Raw("{");
}

void JsonWriter::Name(QAnyStringView name) {
  Quote(name.toString());
  _text += ':';
}

void JsonWriter::EndObject() {
  _text += '}';
}
void JsonWriter::BeginArray() {
  Raw("[");
}
void JsonWriter::EndArray() {
  _text += ']';
}
void JsonWriter::Null() {
  Raw("null");
}
void JsonWriter::Bool(bool value) {
  Raw(value ? "true" : "false");
}
void JsonWriter::Integer(std::int64_t value) {
  Raw(QByteArray::number(value));
}
void JsonWriter::Number(double value) {
  std::isfinite(value) ? Raw(NumberText(value).toLatin1()) : Null();
}
void JsonWriter::Number(float value) {
  std::isfinite(value) ? Raw(NumberText(value).toLatin1()) : Null();
}
void JsonWriter::Text(const QString& value) {
  value.isNull() ? Null() : Quote(value);
}

void JsonWriter::Raw(QByteArrayView json) {
  // The last byte decides: after {"a":1 a new name needs a comma, after {"a": the value does not.
  // A text ending in a colon cannot mislead it, since its closing quote comes last.
  const bool followsValue = !_text.isEmpty() && !QByteArrayView("{[:").contains(_text.back());
  if (followsValue) _text += ',';
  _text += json;
}

void JsonWriter::Quote(const QString& text) {
  const auto utf8 = text.toStdString();
  Raw(boost::json::serialize(boost::json::string_view(utf8)));
}

}  // namespace zelmora::platform
