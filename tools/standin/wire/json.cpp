/*
 * Reads, checks and edits JSON values. `ExpectShape` walks a value and its shape together,
 * extending `where` on the way down, so a violation names the exact spot, such as
 * "body.items[].id".
 */
#include "standin/wire/json.h"

#include <utility>

#include <QDateTime>

#include "standin/wire/violations.h"

namespace zelmora::standin {

namespace {

bool FitsScalarShape(const JsonValue& value, const JsonValue& shape) {
  if (shape == "any") return true;
  if (shape == "text") return value.is_string();
  if (shape == "text?") return value.is_string() || value.is_null();
  // The parser stores a number written as 5.0 as a double, so it fails here. 3000000000 passes as
  // "long" but not as "int".
  if (shape == "long") return value.is_int64();
  if (shape == "int") return value.is_int64() && std::in_range<int>(value.get_int64());
  return value == shape;
}

std::string MemberNames(const JsonObject& object) {
  JsonArray names;
  for (const auto& member : object) names.emplace_back(member.key());
  return serialize(names);
}

void ExpectMembers(const JsonObject& object, const JsonObject& shape, const std::string& where) {
  // Comparing the serialized names checks order too: ["a","b"] differs from ["b","a"]. Once they
  // match, `at` below finds every member.
  if (MemberNames(object) != MemberNames(shape)) {
    throw ProtocolViolation(where + " has the members " + MemberNames(object) + ", not " + MemberNames(shape));
  }
  for (const auto& member : shape) {
    ExpectShape(object.at(member.key()), member.value(), where + "." + std::string(member.key()));
  }
}

}  // namespace

JsonValue ParseStrictly(std::string_view text) {
  boost::json::error_code error;
  auto value = boost::json::parse(text, error);
  if (error) throw ProtocolViolation("not JSON: " + error.message());
  return value;
}

void ExpectShape(const JsonValue& value, const JsonValue& shape, const std::string& where) {
  if (shape.is_object() && value.is_object()) {
    ExpectMembers(value.get_object(), shape.get_object(), where);
  } else if (shape.is_array() && value.is_array()) {
    // The shape's element is read only when the value has elements, so an empty array fits any
    // array shape.
    for (const auto& element : value.get_array()) ExpectShape(element, shape.at(0), where + "[]");
  } else if (!FitsScalarShape(value, shape)) {
    throw ProtocolViolation(where + " is not " + serialize(shape));
  }
}

std::string AsText(const JsonValue& value) {
  return value.is_null() ? std::string() : std::string(value.as_string());
}

int AsInt(const JsonValue& value) {
  return value.to_number<int>();
}

std::string DateText(platform::UtcTime time) {
  // `floor` rounds towards the past even before the epoch, where a plain cast would round towards
  // it.
  const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
}

void Overlay(JsonValue& target, const JsonValue& changes) {
  if (!target.is_object() || !changes.is_object()) {
    target = changes;
    return;
  }
  // `[]` adds a missing member as null, which the recursion then replaces. Laying {"a":{"y":3}}
  // over {"a":{"x":1,"y":2}} gives {"a":{"x":1,"y":3}}; arrays are replaced whole, and a null
  // overwrites rather than removes.
  for (const auto& change : changes.get_object()) Overlay(target.get_object()[change.key()], change.value());
}

void NestAsText(JsonValue& record, std::string_view member) {
  auto* nested = record.as_object().if_contains(member);
  // The result is a string and no longer structured, so a second call changes nothing.
  if (nested && nested->is_structured()) *nested = serialize(*nested);
}

}  // namespace zelmora::standin
