/*
 * Builds faults and keeps the list from which they are drawn. A factory fills in what its kind
 * needs and leaves a count of one, which `Times` changes on a copy. `Take` hands out one strike
 * per call until a fault's count is used up.
 */
#include "standin/server/fault.h"

#include <algorithm>

namespace zelmora::standin {

Fault Fault::Status(int status, std::string body) {
  return {.What = Kind::Status, .HttpStatus = status, .Text = std::move(body)};
}

Fault Fault::Body(std::string body) {
  return {.What = Kind::Body, .Text = std::move(body)};
}

Fault Fault::Error(std::string message) {
  return {.What = Kind::Error, .HttpStatus = 400, .Text = std::move(message)};
}

Fault Fault::Delay(std::chrono::milliseconds delay) {
  return {.What = Kind::Delay, .Wait = delay};
}

Fault Fault::Silence() {
  return {.What = Kind::Silence};
}

Fault Fault::Cut() {
  return {.What = Kind::Cut};
}

Fault Fault::LostAnswer() {
  return {.What = Kind::LostAnswer};
}

Fault Fault::Close(std::string reason) {
  return {.What = Kind::Close, .Text = std::move(reason)};
}

Fault Fault::Edit(std::function<void(JsonValue&)> edit) {
  return {.What = Kind::Edit, .EditAnswer = std::move(edit)};
}

Fault Fault::Times(int times) const {
  auto repeated = *this;
  repeated.Remaining = times;
  return repeated;
}

void FaultPlan::Add(std::string name, Fault fault) {
  // A count of zero or less never enters the plan, so `Take` can rely on counting down to exactly
  // zero.
  if (fault.Remaining > 0) _faults.emplace_back(std::move(name), std::move(fault));
}

void FaultPlan::Clear(std::string_view name) {
  std::erase_if(_faults, [name](const auto& planned) { return name.empty() || planned.first == name; });
}

Fault FaultPlan::Take(std::string_view request) {
  // The earliest match wins: with `Cut().Times(2)` added before `Silence()` under one name, two
  // requests are cut and the third gets silence.
  const auto planned =
      std::ranges::find_if(_faults, [request](const auto& candidate) { return request.starts_with(candidate.first); });
  if (planned == _faults.end()) return {};
  auto fault = planned->second;
  if (--planned->second.Remaining == 0) _faults.erase(planned);
  return fault;
}

}  // namespace zelmora::standin
