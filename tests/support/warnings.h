#pragma once

#include <QStringList>

#include "platform/vocabulary.h"

namespace zelmora::test {

/// From now on a warning, from QML or from anywhere else, fails the test that caused it.
void FailTestsOnWarnings();

/// While it lives, warnings that contain `text` are collected in place of failing the test.
class ExpectedWarnings {
 public:
  explicit ExpectedWarnings(QString text = {});
  ExpectedWarnings(const ExpectedWarnings&) = delete;
  ExpectedWarnings& operator=(const ExpectedWarnings&) = delete;
  ~ExpectedWarnings();

  const QStringList& Messages() const { return _messages; }
  int Count() const { return static_cast<int>(_messages.size()); }

  bool Take(const QString& message);

 private:
  QString _text;
  QStringList _messages;
};

}  // namespace zelmora::test
