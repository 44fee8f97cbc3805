#pragma once

#include "platform/scene/component.h"

namespace zelmora::platform {

/// The root of a scene's template. Its own `Init` sees the application's services; then it binds the scene's, and only
/// after that do the scene's other components receive theirs.
class SceneInstaller : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Component::Component;

  virtual void InstallBindings(Scope& /*scope*/) {}
};

}  // namespace zelmora::platform
