#pragma once

#include <QString>

#include "platform/async/task.h"

namespace zelmora::app {

/// The screen that the start-up reports its steps to.
class IIntroSceneView {
 public:
  virtual ~IIntroSceneView() = default;

  virtual void Init() = 0;
  virtual void CheckingGameVersion() = 0;
  /// Only when a notice holds the start-up.
  virtual void CheckingGameVersionFinished() = 0;
  virtual void LoggingIn() = 0;
  virtual void LoggedIn() = 0;
  virtual void LogInFailed() = 0;
  virtual void GettingInitData() = 0;
  virtual void InitDataReceived() = 0;
  virtual void GettingInitDataFailed(const QString& message) = 0;
  virtual void StartOpeningMenuScene() = 0;
  /// The last animation; the menu waits for it.
  virtual Task<> PlayIntroActions() = 0;

  Event<> RequestRetry;
};

}  // namespace zelmora::app
