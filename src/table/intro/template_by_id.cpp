/*
 * Instantiates the component stored under an id as a child of this item; an unknown id, or a value
 * that is no component, gives null.
 */
#include "table/intro/template_by_id.h"

#include "platform/scene/templates.h"

namespace zelmora::table {

QQuickItem* TemplateById::TryGetTemplateById(const QString& id) {
  auto* source = _templatesWithId.value(id).value<QQmlComponent*>();
  return source ? Instantiate(source, this) : nullptr;
}

}  // namespace zelmora::table
