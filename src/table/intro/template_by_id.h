#pragma once

#include <QQmlComponent>

#include "core/behaviour/common_behaviour.h"

namespace zelmora::table {

/// The props that some tables bring, by the table's id. They appear inside this item.
class TemplateById : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  /// A `Component` for each id that has one.
  Q_PROPERTY(QVariantMap templatesWithId MEMBER _templatesWithId)

 public:
  using CommonBehaviour::CommonBehaviour;

  /// A new copy of that id's template; none when it has none.
  QQuickItem* TryGetTemplateById(const QString& id);

 private:
  QVariantMap _templatesWithId;
};

}  // namespace zelmora::table
