#pragma once

#include <QObject>
#include <QPointer>
#include <QWebSocket>

#include "standin/wire/connection.h"
#include "standin/wire/violations.h"

namespace zelmora::standin {

/// A WebSocket on which every text travels as raw DEFLATE in binary frames.
class CompressedConnection final : public Connection {
 public:
  /// The socket is deleted once it has closed.
  CompressedConnection(QWebSocket& socket, Violations& violations);
  ~CompressedConnection() override;

  void Send(const std::string& text) override;
  void Close(const std::string& reason) override;
  void Cut() override;

 private:
  void Receive(const QByteArray& bytes);
  void Lose();
  /// Stops listening and answers the socket, or none when it was let go before.
  QWebSocket* Release();

  QPointer<QWebSocket> _socket;
  Violations& _violations;
  QObject _listening;
};

}  // namespace zelmora::standin
