/*
 * Resolves paths from the running program's directory, whose third parent is the repository's
 * root, whatever the working directory.
 */
#include "support/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace zelmora::test {

QString SourcePath(const QString& relative) {
  return QDir::cleanPath(ProgramPath(u"../../../"_s + relative));
}

QString ProgramPath(const QString& name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

}  // namespace zelmora::test
