#pragma once

#include "platform/vocabulary.h"

namespace zelmora::test {

/// A path below the root of the repository.
QString SourcePath(const QString& relative);
/// A program of this build, such as "kesharo-standin".
QString ProgramPath(const QString& name);

}  // namespace zelmora::test
