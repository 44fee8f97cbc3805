#pragma once

// What the backend's and the game center's HTTP clients have in common.

#include <chrono>

#include "platform/json/json.h"
#include "platform/vocabulary.h"

namespace zelmora::backend {

inline constexpr std::chrono::seconds RequestTimeout{30};

/// An empty body reads as null does: none for an optional record, and a `JsonError` for a truth value, a number or a
/// date.
template <class Answer>
[[nodiscard]] Answer ReadAnswer(const QByteArray& body) {
  return FromJson<Answer>(body.trimmed().isEmpty() ? JsonValue() : JsonValue::Parse(body));
}

}  // namespace zelmora::backend
