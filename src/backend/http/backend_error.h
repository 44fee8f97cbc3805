#pragma once

#include <stdexcept>

#include <QString>

namespace zelmora::backend {

/// A failure whose message may quote a request, and so a code or an address that the player typed. `what()`, which is
/// all that reaches a log, never does.
class BackendError : public std::runtime_error {
 public:
  BackendError(QString message, const QString& logText)
      : std::runtime_error(logText.toStdString()), _message(std::move(message)) {}

  /// For the screen only.
  [[nodiscard]] const QString& Message() const { return _message; }

  /// The whole message of any failure.
  [[nodiscard]] static QString MessageOf(const std::exception& failure) {
    const auto* error = dynamic_cast<const BackendError*>(&failure);
    return error ? error->Message() : QString::fromUtf8(failure.what());
  }

 private:
  QString _message;
};

}  // namespace zelmora::backend
