#pragma once

#include <map>
#include <memory>

#include <QObject>
#include <QSizeF>

#include "platform/scene/scene_installer.h"
#include "platform/scene/templates.h"

class QQuickWindow;

namespace zelmora::platform {

/// The one drawing order of the game. Any number between these is a layer too.
namespace DrawOrder {
constexpr int Scene = 0;
constexpr int Dialogs = 100;
constexpr int Effects = 200;
constexpr int TouchBlock = 300;
constexpr int Transition = 400;
constexpr int Device = 500;
}  // namespace DrawOrder

/// The window with its canvas, the scene that plays on it, and the services of the run. It needs a `FrameLoop`.
class Stage : public QObject, public Owner {
  Q_OBJECT

 public:
  /// What every screen can count on. The canvas grows in one direction to fill a window from 9:21 to 3:4.
  static constexpr QSizeF ReferenceSize{1080, 1920};

  explicit Stage(QSize windowSize);
  ~Stage() override;

  static Stage& Current();

  QQuickWindow& Window() { return *_window; }
  QQmlEngine& Engine() { return *_engine; }
  Templates& GetTemplates() { return *_templates; }
  QQuickItem* Canvas() { return _canvas; }
  /// An item that fills the canvas and is drawn over the layers of a lower order.
  QQuickItem* Layer(int order);

  Scope& AppScope() { return *_appScope; }
  /// The scene's scope, or the application's while there is no scene. What is instantiated from a scene's scope ends
  /// with that scene, on whichever layer it lies.
  Scope& CurrentScope() { return _sceneScope ? *_sceneScope : *_appScope; }

  /// Compiles the template `<name>Scene`, or throws. It takes the stage at the end of the frame in which its
  /// activation is allowed, unless another load has replaced it.
  void LoadScene(const QString& name, bool allowActivation);
  void AllowActivation(bool allow);
  bool IsActivationAllowed() const { return _activationAllowed; }
  const QString& ActiveSceneName() const { return _sceneName; }
  SceneInstaller* ActiveScene() const { return _scene; }

  void SetFocused(bool focused);
  /// Paused is in the background, which a window that has merely lost the focus is not.
  void SetPaused(bool paused);
  void Quit();
  bool HasQuit() const { return _quit; }

  /// After the new scene's `Awake` hooks and before its `Start` hooks.
  Event<QString> SceneLoaded;
  Event<> BackPressed;
  Event<bool> FocusChanged;
  Event<bool> PauseChanged;
  Event<> Quitting;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FitCanvas();
  void ActivateLoadedScene();
  void EndScope(std::unique_ptr<Scope>& scope);

  std::unique_ptr<QQmlEngine> _engine;
  std::unique_ptr<Templates> _templates;
  std::unique_ptr<QQuickWindow> _window;
  QQuickItem* _canvas;
  std::map<int, QQuickItem*> _layers;
  std::unique_ptr<Scope> _appScope = std::make_unique<Scope>();
  std::unique_ptr<Scope> _sceneScope;
  Ref<SceneInstaller> _scene;
  QString _sceneName;
  QString _loadedName;
  bool _activationAllowed = true;
  bool _focused = true;
  bool _paused = false;
  bool _quit = false;
};

}  // namespace zelmora::platform
