#pragma once

#include <functional>
#include <string>

namespace zelmora::standin {

/// One accepted WebSocket that carries whole texts. It may be destroyed inside its own callbacks.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual void Send(const std::string& text) = 0;
  /// Sends what is queued and then a close frame, also when the connection is destroyed right away.
  virtual void Close(const std::string& reason) = 0;
  /// Drops the connection without a close frame.
  virtual void Cut() = 0;

  std::function<void(const std::string&)> OnText;
  /// The peer went away. Not called after `Close` or `Cut`.
  std::function<void()> OnClosed;
};

}  // namespace zelmora::standin
