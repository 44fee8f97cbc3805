#pragma once

#include <QString>

#include "platform/ambient.h"

namespace zelmora::core {

/// The identifier with which this run signs in: the device's own, unless a developer chose a fresh account.
/// It is all that a sign-in needs, so it is never logged, shown or stored.
class UserUUID : public platform::Ambient<UserUUID> {
 public:
  static QString UUID();
  static void SetUUID(QString uuid) { Current()._uuid = std::move(uuid); }

  /// Plays as the device's own account.
  static void SetDefaultUser() { SetUUID({}); }
  /// Plays as an account that does not exist yet.
  static void SetNewUser() { SetUUID(GetRandomGuid()); }
  static QString GetRandomGuid();

 private:
  QString _uuid;
};

}  // namespace zelmora::core
