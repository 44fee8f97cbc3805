#pragma once

#include <memory>

#include "platform/async/owner.h"

namespace zelmora::realtime {

/// The way out of a table's commands: the room terminal, or whatever stands in for the room. Hold it as a `Ref`,
/// since a terminal may be disposed while the table still runs.
template <class Command>
class ICommandSender {
 public:
  virtual void SendMessage(const Command& command) = 0;
  virtual const std::shared_ptr<Lifetime>& GetLifetime() const = 0;

 protected:
  ~ICommandSender() = default;
};

}  // namespace zelmora::realtime
