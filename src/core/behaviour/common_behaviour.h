#pragma once

#include <functional>
#include <map>
#include <optional>
#include <typeindex>

#include <QPointer>

#include "platform/scene/component.h"

namespace zelmora::core {

/// The base of the game's components. Beside `Token()`, which ends with the component, it has a token for the work that
/// is running now, which can be cancelled to start afresh.
class CommonBehaviour : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Component::Component;

  /// The source of the running work, made at first use. Destroying the component cancels it too.
  const CancellationSource& initCancellationTokenSource();
  CancellationToken InitToken() { return initCancellationTokenSource().Token(); }
  /// Ends the running work at once; the next use of the source gets a fresh one.
  void CancelPreviousInitOperation();
  bool IsOperationCanceled() const { return _initCancellation && _initCancellation->IsCancellationRequested(); }

  /// Runs `action` in the next frame, unless the component has been destroyed by then.
  void Invoke(std::function<void()> action);

  /// This item as a `T`; null when it is none.
  template <class T>
  T* GetCachedComponent() {
    return dynamic_cast<T*>(this);
  }

  /// The first `T` at or below this item. It is remembered for as long as it lives.
  template <class T>
  T* GetCachedComponentInChildren(bool includeInactive = true) {
    const auto matches = [](QQuickItem* item) { return dynamic_cast<T*>(item) != nullptr; };
    return dynamic_cast<T*>(FindCached(typeid(T), matches, includeInactive));
  }

 private:
  QQuickItem* FindCached(std::type_index type, bool (*matches)(QQuickItem*), bool includeInactive);

  std::optional<CancellationSource> _initCancellation;
  std::map<std::type_index, QPointer<QQuickItem>> _cachedComponents;
};

}  // namespace zelmora::core
