#pragma once

#include <chrono>

#include <QString>

/// The engine layer's names (`Task`, `Event`, `Component`...) and the literals `250ms` and `u"text"_s` are the everyday
/// vocabulary of all our code, so they need no qualification inside `zelmora`.
namespace zelmora {
namespace platform {}
using namespace platform;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
}  // namespace zelmora
