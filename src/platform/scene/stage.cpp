/*
 * Runs one window with a scaled canvas and swaps the scenes that play on it. A load compiles the
 * template and notes its name; the swap waits for the end of a frame, ends the old scene's scope,
 * and lets the new root bind its services before the other components receive theirs. Qt's resizes
 * refit the canvas, while back keys and application states go out as events. The scene's scope
 * must end before the application's, its parent.
 */
#include "platform/scene/stage.h"

#include <algorithm>
#include <stdexcept>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/async/frame_loop.h"
#include "platform/scene/lifecycle.h"

namespace zelmora::platform {
namespace {

constexpr QSizeF LargestCanvas{1440, 2520};
constexpr QColor Letterbox(0x0B, 0x14, 0x40);

Stage* currentStage = nullptr;

QString SceneTemplate(const QString& name) {
  return name + u"Scene"_s;
}

// Repeats of a held key do not count, so one long press goes back once.
bool IsBackKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& press = static_cast<const QKeyEvent&>(event);
  return !press.isAutoRepeat() && (press.key() == Qt::Key_Escape || press.key() == Qt::Key_Back);
}

}  // namespace

Stage::Stage(QSize windowSize)
    : _engine(std::make_unique<QQmlEngine>()),
      _templates(std::make_unique<Templates>(*_engine)),
      _window(std::make_unique<QQuickWindow>()),
      _canvas(new QQuickItem(_window->contentItem())) {
  Q_ASSERT(!currentStage);
  currentStage = this;
  _canvas->setObjectName("Canvas");
  // `FitCanvas` positions the canvas by its scaled corner, which scaling about the default centre
  // would shift.
  _canvas->setTransformOrigin(QQuickItem::TopLeft);
  _window->setColor(Letterbox);
  _window->resize(windowSize);
  _window->installEventFilter(this);
  FitCanvas();

  connect(_window.get(), &QWindow::widthChanged, this, &Stage::FitCanvas);
  connect(_window.get(), &QWindow::heightChanged, this, &Stage::FitCanvas);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    SetFocused(state == Qt::ApplicationActive);
    SetPaused(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
  });
  connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &Stage::Quit);
}

// Qt's signals are cut first, so that none reaches a half-destroyed stage. `EndScope` searches the
// canvas, so the window that owns it goes afterwards, and `Current` keeps working until the end.
Stage::~Stage() {
  GetLifetime()->End();
  qGuiApp->disconnect(this);
  _window->disconnect(this);
  EndScope(_sceneScope);
  EndScope(_appScope);
  _window.reset();
  FrameLoop::Current().FreeAll();
  currentStage = nullptr;
}

Stage& Stage::Current() {
  if (!currentStage) qFatal("No stage has been made.");
  return *currentStage;
}

QQuickItem* Stage::Layer(int order) {
  QQuickItem*& layer = _layers[order];
  if (!layer) {
    layer = new QQuickItem(_canvas);
    layer->setZ(order);
    layer->setSize(_canvas->size());
  }
  return layer;
}

void Stage::LoadScene(const QString& name, bool allowActivation) {
  // Compiling comes first: if it throws, a load that was already waiting stays as it was.
  _templates->Get(SceneTemplate(name));
  _loadedName = name;
  AllowActivation(allowActivation);
}

void Stage::AllowActivation(bool allow) {
  _activationAllowed = allow;
  if (!allow) return;
  FrameLoop::Current().AtEndOfFrame([self = Ref(this)] {
    if (self) self->ActivateLoadedScene();
  });
}

void Stage::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) != focused) FocusChanged.Dispatch(focused);
}

void Stage::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) PauseChanged.Dispatch(paused);
}

void Stage::Quit() {
  // `quit` can lead back here through `aboutToQuit`; the flag, set before the dispatch, keeps
  // `Quitting` to one.
  if (std::exchange(_quit, true)) return;
  Quitting.Dispatch();
  QCoreApplication::quit();
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  if (!IsBackKey(*event)) return false;
  BackPressed.Dispatch();
  return true;
}

void Stage::FitCanvas() {
  // An empty window would make the scale 0, and the next step divides by it.
  const QSizeF window = _window->size().expandedTo({1, 1});
  const qreal scale = std::min(window.width() / ReferenceSize.width(), window.height() / ReferenceSize.height());
  // A window of 2000x1000 has scale 0.52, so the canvas would be 3840x1920; it is cut to
  // 1440x1920, which leaves margins of 625 at the left and right.
  const QSizeF size = (window / scale).boundedTo(LargestCanvas);
  const QSizeF margins = (window - size * scale) / 2;
  _canvas->setScale(scale);
  _canvas->setSize(size);
  _canvas->setPosition({margins.width(), margins.height()});
  _canvas->setClip(margins.width() >= 1 || margins.height() >= 1);
  for (const auto& [order, layer] : _layers) layer->setSize(size);
}

void Stage::ActivateLoadedScene() {
  // Each permission queues a call, so two loads in one frame make two. The first takes the latest
  // name and the second finds none; a permission withdrawn meanwhile stops both.
  if (!_activationAllowed || _loadedName.isEmpty()) return;
  const QString name = std::exchange(_loadedName, {});
  EndScope(_sceneScope);

  _sceneName = name;
  _sceneScope = std::make_unique<Scope>(_appScope.get());
  QQuickItem* root = Templates::Assemble(_templates->Get(SceneTemplate(name)), *Layer(DrawOrder::Scene), {});
  _scene = qobject_cast<SceneInstaller*>(root);
  if (!_scene) throw std::logic_error("The root of a scene must be a SceneInstaller.");
  {
    // Components created while the root installs its bindings wait for `Attach` below, when the
    // services they ask for are bound.
    const Lifecycle::Assembly bindingsFirst;
    Lifecycle::Inject(*_scene, *_sceneScope);
    _scene->InstallBindings(*_sceneScope);
  }
  Lifecycle::Attach(*root, *_sceneScope);
  SceneLoaded.Dispatch(name);
  Lifecycle::Start(*root);
}

// Every token is cancelled before any flow is dropped, and every flow is gone before any memory is.
void Stage::EndScope(std::unique_ptr<Scope>& scope) {
  if (!scope) return;
  const auto destroyItsComponents = [&] {
    const auto all = Lifecycle::ComponentsOf(*_canvas);
    // Destroying one component may delete others in the list; their `QPointer` then reads as null.
    for (const auto& component : std::vector<QPointer<Component>>(all.begin(), all.end())) {
      if (component && component->GetScope() == scope.get()) component->Destroy();
    }
  };
  destroyItsComponents();
  auto services = scope->End();
  // A flow that woke up cancelled may have opened something new.
  destroyItsComponents();
  FrameLoop::Current().FreeWhenIdle(std::move(services), [] {});
  FrameLoop::Current().FreeAll();
  scope.reset();
  FrameLoop::Current().FreeAll();
}

}  // namespace zelmora::platform
