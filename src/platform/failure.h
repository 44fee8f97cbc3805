#pragma once

#include <exception>

#include <QtGlobal>

#include "platform/log.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {

/// Ends a flow whose work was cancelled. It is an ordinary way to end, and never logged.
class OperationCanceled : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled."; }
};

/// Runs `action` where no caller could handle its failure: the failure is logged and the game goes on.
template <class Action>
void RunGuarded(Action&& action) noexcept {
  try {
    action();
  } catch (const OperationCanceled&) {
  } catch (const std::exception& failure) {
    qCWarning(EngineLog, "Unhandled failure: %s", failure.what());
  }
}

}  // namespace zelmora::platform
