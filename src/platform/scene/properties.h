#pragma once

#include <QList>
#include <QQmlListProperty>

// The three ways in which a component and its template meet. Write them at the head of the class, after Q_OBJECT, and
// name types in full (`zelmora::ui::CustomText`), because Qt matches them by their spelling.

/// An object that the template must supply as `name`; the class reads it as `_name`.
#define ZELMORA_REFERENCE(Type, name)            \
  Q_PROPERTY(Type* name MEMBER _##name REQUIRED) \
 protected:                                      \
  Type* _##name = nullptr;                       \
                                                 \
 private:

/// A list of objects that the template supplies as `name: [a, b]`; the class reads it as `_name`.
#define ZELMORA_REFERENCES(Type, name)                    \
  Q_PROPERTY(QQmlListProperty<Type> name READ name##List) \
  QQmlListProperty<Type> name##List() {                   \
    return {this, &_##name};                              \
  }                                                       \
                                                          \
 protected:                                               \
  QList<Type*> _##name;                                   \
                                                          \
 private:

/// A value that the template may set or bind to as `name`; the class uses `Name()` and `SetName()`.
#define ZELMORA_PROPERTY(Type, name, Name, ...)                        \
  Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed) \
 public:                                                               \
  Type Name() const {                                                  \
    return _##name;                                                    \
  }                                                                    \
  void Set##Name(Type value) {                                         \
    if (_##name == value) return;                                      \
    _##name = std::move(value);                                        \
    Q_EMIT name##Changed();                                            \
  }                                                                    \
  Q_SIGNAL void name##Changed();                                       \
                                                                       \
 private:                                                              \
  Type _##name{__VA_ARGS__};
