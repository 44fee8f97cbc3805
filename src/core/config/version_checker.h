#pragma once

#include <QCoreApplication>
#include <QString>

namespace zelmora::core {

/// The client's version as the backend wants it.
class VersionChecker {
 public:
  explicit VersionChecker(QString version = QCoreApplication::applicationVersion()) : _version(std::move(version)) {}

  /// The version without its dots, so "1.2.3" and "1.23" are both 123; 0 when that is no number.
  int CurrentClientVersion() const { return QString(_version).remove(u'.').toInt(); }
  const QString& CurrentStringClientVersion() const { return _version; }

 private:
  QString _version;
};

}  // namespace zelmora::core
