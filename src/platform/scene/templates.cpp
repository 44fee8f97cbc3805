/*
 * Finds the compiled-in .qml files, compiles each at its first request and builds item trees from
 * them. `Assemble` creates a tree whose components still lack services; `Instantiate` then checks
 * the root's type and attaches it to the scope found from its parent. The stage calls `Assemble`
 * directly, because a scene's bindings must come before its components are attached. Failures are
 * thrown as exceptions.
 */
#include "platform/scene/templates.h"

#include <stdexcept>

#include <QQmlEngine>
#include <QResource>

#include "platform/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/stage.h"

namespace zelmora::platform {
namespace {

[[noreturn]] void FailTemplate(const QString& reason) {
  throw std::runtime_error(reason.trimmed().toStdString());
}

/// The resource tree as it is stored, without the file-information objects of a directory iterator.
class ResourceFolder : public QResource {
 public:
  using QResource::children;
  using QResource::isDir;
  using QResource::QResource;
};

// The build puts each template straight into its module's folder, so only the other entries need to be looked up. A
// directory iterator looked up each file several times over, a millisecond or two of every start.
void CollectTemplates(const QString& folder, QHash<QString, QUrl>& urls) {
  for (const QString& entry : ResourceFolder(folder).children()) {
    const QString path = folder + u'/' + entry;
    if (!entry.endsWith(u".qml"_s)) {
      if (ResourceFolder(path).isDir()) CollectTemplates(path, urls);
      continue;
    }
    // The name ends at the first dot, so `Menu.qml` and `Menu.ui.qml` would both be `Menu`, and
    // the one inserted last wins.
    const QString name = entry.section(u'.', 0, 0);
    if (urls.contains(name)) qCWarning(EngineLog, "Two templates are called %s.", qUtf8Printable(name));
    urls.insert(name, QUrl(u"qrc"_s + path));
  }
}

// A tree whose attaching throws is destroyed before the exception goes on, so the caller is not
// left with a partly attached one.
void AttachOrDestroy(QQuickItem& item) {
  try {
    Lifecycle::Attach(item, Lifecycle::ScopeAt(item.parentItem()));
  } catch (...) {
    Lifecycle::Destroy(item);
    throw;
  }
}

}  // namespace

Templates::Templates(QQmlEngine& engine) : _engine(engine) {
  engine.addImportPath(u"qrc:/qml"_s);
  CollectTemplates(u":/qml"_s, _urls);
}

QQmlComponent& Templates::Get(const QString& name) {
  if (const auto found = _compiled.find(name); found != _compiled.end()) return *found->second;
  if (!Contains(name)) FailTemplate(u"There is no template called "_s + name);
  auto source = std::make_unique<QQmlComponent>(&_engine, _urls.value(name), QQmlComponent::PreferSynchronous);
  // A failed compilation is not cached, so the next request tries again.
  if (!source->isReady()) FailTemplate(source->errorString());
  return *(_compiled[name] = std::move(source));
}

QQuickItem* Templates::Assemble(QQmlComponent& source, QQuickItem& parent, const QVariantMap& properties) {
  const Lifecycle::Assembly assembly;
  QQmlContext* context = source.creationContext();
  // A component declared inside QML keeps the context it was written in; one compiled by `Get` has
  // none and uses the root's. Until `release`, a throw deletes the unfinished object.
  std::unique_ptr<QObject> object(source.beginCreate(context ? context : source.engine()->rootContext()));
  if (!object) FailTemplate(source.errorString());

  auto* item = qobject_cast<QQuickItem*>(object.get());
  // The parent and the initial properties are set before `completeCreate`, so bindings and
  // completion handlers already see them.
  if (item) item->setParentItem(&parent);
  source.setInitialProperties(object.get(), properties);
  source.completeCreate();
  if (source.isError()) FailTemplate(source.errorString());
  if (!item) FailTemplate(source.url().toString() + u" is not an item."_s);

  // Without this, QML's garbage collector might claim the item; its `QObject` parent is to delete
  // it.
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  object.release()->setParent(&parent);
  return item;
}

QQuickItem* detail::Instantiate(QQmlComponent& source, const QMetaObject& type, QQuickItem& parent,
                                const QVariantMap& properties) {
  QQuickItem* item = Templates::Assemble(source, parent, properties);
  if (!type.cast(item)) {
    Lifecycle::Destroy(*item);
    FailTemplate(source.url().toString() + u" is no "_s + QLatin1StringView(type.className()));
  }
  AttachOrDestroy(*item);
  return item;
}

QQmlComponent& detail::TemplateNamed(const QString& name) {
  return Stage::Current().GetTemplates().Get(name);
}

void detail::AddComponent(Component& component, QQuickItem& parent) {
  // The first parent owns the component; the second places it on screen and leads to its scope.
  component.setParent(&parent);
  component.setParentItem(&parent);
  AttachOrDestroy(component);
}

}  // namespace zelmora::platform
