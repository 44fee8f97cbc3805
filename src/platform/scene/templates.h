#pragma once

#include <map>
#include <memory>

#include <QHash>
#include <QQmlComponent>
#include <QVariantMap>

#include "platform/scene/component.h"

namespace zelmora::platform {

/// Every .qml file of the game by its base name, compiled at first use.
class Templates {
 public:
  explicit Templates(QQmlEngine& engine);

  bool Contains(const QString& name) const { return _urls.contains(name); }
  /// Throws when there is no such template or it does not compile.
  QQmlComponent& Get(const QString& name);

  /// A copy under `parent` whose components have no services yet. Throws when the template fails.
  static QQuickItem* Assemble(QQmlComponent& source, QQuickItem& parent, const QVariantMap& properties);

 private:
  QQmlEngine& _engine;
  QHash<QString, QUrl> _urls;
  std::map<QString, std::unique_ptr<QQmlComponent>> _compiled;
};

namespace detail {
QQuickItem* Instantiate(QQmlComponent& source, const QMetaObject& type, QQuickItem& parent,
                        const QVariantMap& properties);
QQmlComponent& TemplateNamed(const QString& name);
void AddComponent(Component& component, QQuickItem& parent);
}  // namespace detail

/// A new copy of a template, owned by `parent`, with its services from the nearest component above it, else from the
/// current scope. Its `Awake` hooks have run. Throws when the template fails or its root is no `T`.
template <class T = QQuickItem>
T* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {}) {
  return static_cast<T*>(detail::Instantiate(*source, T::staticMetaObject, *parent, properties));
}

template <class T = QQuickItem>
T* Instantiate(const QString& name, QQuickItem* parent, const QVariantMap& properties = {}) {
  return Instantiate<T>(&detail::TemplateNamed(name), parent, properties);
}

/// As `Instantiate`, for a component that needs no template.
template <std::derived_from<Component> T, class... Args>
T* AddComponent(QQuickItem* parent, Args&&... args) {
  auto* component = new T(std::forward<Args>(args)...);
  detail::AddComponent(*component, *parent);
  return component;
}

}  // namespace zelmora::platform
