#pragma once

#include "platform/json/describe.h"

namespace zelmora::records {

/// How an account is recovered. Travels by name.
enum class RecoveryMethod { Telegram = 0, Email = 1, UUID = 2, Phone = 3, Unverified = 4 };
ZELMORA_ENUM(RecoveryMethod, Telegram, Email, UUID, Phone, Unverified);

}  // namespace zelmora::records
