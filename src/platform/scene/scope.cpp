/*
 * Resolves services by type, asking the parent scope only for types that have no binding here, and
 * on destruction ends lifetimes, then drops their flows, then frees the services.
 */
#include "platform/scene/scope.h"

#include <algorithm>
#include <stdexcept>

#include <boost/core/demangle.hpp>

#include "platform/async/flow.h"

namespace zelmora::platform {

Scope::~Scope() {
  End();
  Flow::Drop([this](const Lifetime* lifetime) {
    return std::ranges::count(_lifetimes, lifetime, &std::shared_ptr<Lifetime>::get) > 0;
  });
  // Bindings share ownership of the services, so popping could not free them while these stood.
  _bindings.clear();
  while (!_services.empty()) _services.pop_back();
}

std::vector<std::shared_ptr<Lifetime>> Scope::End() {
  for (auto index = _lifetimes.size(); index-- > 0;) _lifetimes[index]->End();
  return _lifetimes;
}

std::shared_ptr<void> Scope::Lookup(std::type_index contract) {
  const auto found = _bindings.find(contract);
  if (found == _bindings.end()) return _parent ? _parent->Lookup(contract) : nullptr;
  if (found->second.ReadService) return found->second.ReadService();
  // Taken out first, so that a constructor asking for this type gets null instead of recursing.
  // Making may rehash the map, hence the second lookup.
  if (const auto make = std::exchange(found->second.MakeService, {})) make();
  return _bindings.at(contract).Service;
}

std::shared_ptr<void> Scope::Require(std::type_index contract) {
  auto service = Lookup(contract);
  if (!service)
    throw std::logic_error("No service is bound for " + boost::core::demangle(contract.name()) +
                           ", or it is not made yet");
  return service;
}

}  // namespace zelmora::platform
