#pragma once

#include <utility>

#include <QtGlobal>

namespace zelmora::platform {

/// Base of a run-wide object that is reached without injection. It is `Current()` from its construction to its
/// destruction, so a client that restarts inside one process begins with nothing left over.
template <typename T>
class Ambient {
 public:
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  static T& Current() {
    if (!_current) qFatal("No instance exists for %s", Q_FUNC_INFO);
    return static_cast<T&>(*_current);
  }
  static T* CurrentOrNull() { return static_cast<T*>(_current); }

 protected:
  Ambient() : _previous(std::exchange(_current, this)) {}
  ~Ambient() {
    Ambient** link = &_current;
    while (*link != this) link = &(*link)->_previous;
    *link = _previous;
  }

 private:
  static inline Ambient* _current = nullptr;
  Ambient* _previous;
};

}  // namespace zelmora::platform
