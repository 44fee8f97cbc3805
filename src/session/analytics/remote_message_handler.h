#pragma once

#include "platform/device/device.h"

namespace zelmora::session {

/// Remembers the latest token that push messaging has issued; null until one arrives.
class RemoteMessageHandler {
 public:
  RemoteMessageHandler() = default;
  RemoteMessageHandler(const RemoteMessageHandler&) = delete;
  RemoteMessageHandler& operator=(const RemoteMessageHandler&) = delete;

  const QString& GetToken() const { return _token; }

 private:
  QString _token;
  Subscription _listening =
      Device::Current().Cloud().PushTokenReceived.Listen([this](const QString& token) { _token = token; });
};

}  // namespace zelmora::session
