#pragma once

#include <QLineF>

#include <gmock/gmock.h>

#include "support/printers.h"

namespace zelmora::test {

/// Matches a point within a hundredth of a unit.
MATCHER_P2(IsNear, x, y, "") {
  return QLineF(arg, QPointF(x, y)).length() < 0.01;
}

}  // namespace zelmora::test
