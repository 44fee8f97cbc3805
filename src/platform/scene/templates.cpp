#include "platform/scene/templates.h"

#include <stdexcept>

#include <QDirIterator>
#include <QQmlEngine>

#include "platform/scene/lifecycle.h"
#include "platform/scene/stage.h"

namespace zelmora::platform {
namespace {

[[noreturn]] void FailTemplate(const QString& reason) {
  throw std::runtime_error(reason.trimmed().toStdString());
}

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
  for (QDirIterator files(u":/qml"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QFileInfo file(files.next());
    if (_urls.contains(file.baseName())) qWarning("Two templates are called %s.", qUtf8Printable(file.baseName()));
    _urls.insert(file.baseName(), QUrl(u"qrc"_s + file.filePath()));
  }
}

QQmlComponent& Templates::Get(const QString& name) {
  if (const auto found = _compiled.find(name); found != _compiled.end()) return *found->second;
  if (!Contains(name)) FailTemplate(u"There is no template called "_s + name);
  auto source = std::make_unique<QQmlComponent>(&_engine, _urls.value(name), QQmlComponent::PreferSynchronous);
  if (!source->isReady()) FailTemplate(source->errorString());
  return *(_compiled[name] = std::move(source));
}

QQuickItem* Templates::Assemble(QQmlComponent& source, QQuickItem& parent, const QVariantMap& properties) {
  const Lifecycle::Assembly assembly;
  QQmlContext* context = source.creationContext();
  std::unique_ptr<QObject> object(source.beginCreate(context ? context : source.engine()->rootContext()));
  if (!object) FailTemplate(source.errorString());

  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (item) item->setParentItem(&parent);
  source.setInitialProperties(object.get(), properties);
  source.completeCreate();
  if (source.isError()) FailTemplate(source.errorString());
  if (!item) FailTemplate(source.url().toString() + u" is not an item."_s);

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
  component.setParent(&parent);
  component.setParentItem(&parent);
  AttachOrDestroy(component);
}

}  // namespace zelmora::platform
