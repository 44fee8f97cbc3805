/*
 * Picks the sign-in identifier, where an empty choice, as `SetDefaultUser` leaves it, means the
 * device's own.
 */
#include "core/account/user_uuid.h"

#include "platform/device/device.h"
#include "platform/random/random.h"
#include "platform/vocabulary.h"

namespace zelmora::core {

QString UserUUID::UUID() {
  const QString& chosen = Current()._uuid;
  return chosen.isEmpty() ? Device::Current().Info().UniqueIdentifier : chosen;
}

QString UserUUID::GetRandomGuid() {
  return SecureRandom::Guid();
}

}  // namespace zelmora::core
