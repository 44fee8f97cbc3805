#pragma once

#include <QQuickItem>

#include "platform/scene/properties.h"
#include "ui/navigation/page_type.h"

namespace zelmora::menu {

/// The place of a main page that the navigator builds from its template when it is first shown, so that a menu that
/// shows only its home page holds neither the other pages' items nor their pictures.
class PageSlot : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(zelmora::ui::pages::PageType, page, Page, ui::PageType::Home)
  ZELMORA_PROPERTY(QString, source, Source, QString())

 public:
  using QQuickItem::QQuickItem;
};

}  // namespace zelmora::menu
