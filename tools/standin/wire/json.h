#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "platform/time/clock.h"

namespace zelmora::standin {

using JsonValue = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

/// Reads a text from a client. Throws `ProtocolViolation` when it is not JSON.
JsonValue ParseStrictly(std::string_view text);

/// Throws `ProtocolViolation`, naming members but never values, unless `value` has exactly the given shape.
///
/// A shape is JSON. An object asks for exactly these members in this order, an array for any number of its one
/// element, and "text", "text?" (or null), "int", "long" and "any" for a type. Anything else asks for itself.
void ExpectShape(const JsonValue& value, const JsonValue& shape, const std::string& where = "body");

/// The content of a JSON string; empty for null.
std::string AsText(const JsonValue& value);
int AsInt(const JsonValue& value);

/// "2026-03-21T09:30:00.000Z".
std::string DateText(platform::UtcTime time);

/// Writes `changes` over `target`, descending into the objects that both have.
void Overlay(JsonValue& target, const JsonValue& changes);

/// Turns a member into its own JSON text, the way the backend nests records. Texts and null stay as they are.
void NestAsText(JsonValue& record, std::string_view member);

template <class Range>
JsonArray ArrayOf(const Range& values) {
  JsonArray array;
  for (const auto& value : values) array.emplace_back(value);
  return array;
}

}  // namespace zelmora::standin
