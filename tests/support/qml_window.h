/*
 * Compiles a snippet of QML, hangs its root item into a window of the same size and shows it, so
 * that tests can find items by `objectName`. A snippet that yields no item makes the constructor
 * throw.
 */
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "support/loop_test.h"

namespace zelmora::test {

/// A bare window around a piece of QML, for the engine layer's own items.
class QmlWindow : public QQuickWindow {
 public:
  explicit QmlWindow(const QByteArray& qml) {
    QQmlComponent component(&_engine);
    component.setData("import QtQuick\nimport Kesharo.Platform\n" + qml, {});
    _root = qobject_cast<QQuickItem*>(component.create());
    if (!_root) throw std::runtime_error(component.errorString().toStdString());
    _root->setParent(contentItem());
    _root->setParentItem(contentItem());
    resize(_root->size().toSize());
    show();
    QCoreApplication::processEvents();
  }
  // Members die before the base class, so without this the window would delete the item after its
  // engine had gone.
  ~QmlWindow() override { delete _root; }

  template <class T = QQuickItem>
  T* Find(const char* name) const {
    return contentItem()->findChild<T*>(QString::fromLatin1(name));
  }

 private:
  QQmlEngine _engine;
  QQuickItem* _root;
};

}  // namespace zelmora::test
