#pragma once

#include <stdexcept>

#include <QStringList>

namespace zelmora::app {

/// Arguments that cannot be understood. The message is one line.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const QString& message) : runtime_error(message.toStdString()) {}
};

/// What the program was asked to do.
struct CommandLine {
  /// `arguments` begins with the program's name. Throws `UsageError`.
  static CommandLine Parse(const QStringList& arguments);
  static QString Help();

  bool WantsHelp = false;
  bool WantsVersion = false;
  /// Each is empty when it was not given.
  QString ConfigFile;
  QString DataDirectory;
  QString Link;
};

}  // namespace zelmora::app
