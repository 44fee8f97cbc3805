#pragma once

#include <functional>
#include <vector>

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

namespace zelmora::platform {

/// Calls back whenever an item's place in the window may have changed: when it or any item that holds it moves,
/// resizes, scales, turns or changes hands, as when the window takes another shape. Ends with `Stop` or with itself.
class PlaceWatch {
 public:
  PlaceWatch() = default;
  PlaceWatch(const PlaceWatch&) = delete;
  PlaceWatch& operator=(const PlaceWatch&) = delete;
  ~PlaceWatch() { Stop(); }

  void Watch(QQuickItem* item, std::function<void()> moved) {
    Stop();
    _item = item;
    _moved = std::move(moved);
    Connect();
  }

  void Stop() {
    for (const auto& connection : _connections) QObject::disconnect(connection);
    _connections.clear();
  }

 private:
  void Connect() {
    for (QQuickItem* link = _item; link; link = link->parentItem()) {
      for (const auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                 &QQuickItem::heightChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged}) {
        _connections.push_back(QObject::connect(link, changed, [this] { _moved(); }));
      }
      _connections.push_back(QObject::connect(link, &QQuickItem::parentChanged, [this] {
        Stop();
        Connect();
        _moved();
      }));
    }
  }

  QPointer<QQuickItem> _item;
  std::function<void()> _moved;
  std::vector<QMetaObject::Connection> _connections;
};

}  // namespace zelmora::platform
