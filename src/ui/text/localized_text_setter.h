#pragma once

#include <QString>

#include "platform/async/event.h"

namespace zelmora::ui {

/// Keeps a text widget showing the translation of one key, through every change of language.
class LocalizedTextSetter {
 public:
  using Show = std::function<void(const QString& translation)>;

  explicit LocalizedTextSetter(Show show) : _show(std::move(show)) {}

  [[nodiscard]] const QString& Key() const { return _key; }
  /// A blank key leaves the text as it is.
  void SetKey(QString key);
  void Refresh() const;

 private:
  Show _show;
  QString _key;
};

}  // namespace zelmora::ui
