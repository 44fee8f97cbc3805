#pragma once

#include <QString>

#include "platform/vocabulary.h"

namespace zelmora::ui {

/// A player who has not chosen a name is shown as a guest.
[[nodiscard]] inline QString ShownName(const QString& name, const QString& userId) {
  return name.isEmpty() ? u"Guest_"_s + userId : name;
}

}  // namespace zelmora::ui
