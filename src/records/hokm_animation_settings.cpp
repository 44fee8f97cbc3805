/*
 * Merges a received settings record into the built-in one, copying only the values it accepts, so
 * no field of the result is empty.
 */
#include "records/hokm_animation_settings.h"

#include <cmath>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace zelmora::records {

HokmAnimationSettings HokmAnimationSettings::Resolve(const std::optional<HokmAnimationSettings>& settings) {
  auto resolved = Default();
  if (!settings) return resolved;

  using namespace boost::describe;
  // mod_inherited is needed because the fields all sit in the three base structs. An empty,
  // negative or NaN value fails the test and keeps the built-in one; 0 passes.
  boost::mp11::mp_for_each<describe_members<HokmAnimationSettings, mod_public | mod_inherited>>([&](auto member) {
    if (const auto value = (*settings).*member.pointer; value && *value >= 0) resolved.*member.pointer = value;
  });

  // The one value that may be negative.
  const auto angle = settings->TrumpSelectionMotifInitialRotationDegrees;
  // Must follow the loop, whose result it replaces: -30 is skipped there, leaving 45, and is
  // restored here, while an infinite angle becomes 45.
  resolved.TrumpSelectionMotifInitialRotationDegrees =
      angle && std::isfinite(*angle) ? angle : Default().TrumpSelectionMotifInitialRotationDegrees;
  return resolved;
}

}  // namespace zelmora::records
