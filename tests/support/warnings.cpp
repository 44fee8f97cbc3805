/*
 * Turns Qt messages into test results: a warning or critical message is offered to the registered
 * expectations and fails the current test when none of them takes it. Expectations register their
 * address for as long as they live, and the mutex shared with the handler keeps that list and
 * their collected messages consistent while a message is handled.
 */
#include "support/warnings.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

namespace zelmora::test {
namespace {

// Pictures are painted on worker threads too, and may warn there.
std::mutex expectationsMutex;
std::vector<ExpectedWarnings*> expectations;

bool IsAboutTheMachine(const QString& message) {
  return message.contains(u"XDG_RUNTIME_DIR");
}

void HandleMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    return;
  }
  if (IsAboutTheMachine(message)) return;
  const std::scoped_lock lock(expectationsMutex);
  // Searched from the newest, so an inner expectation takes a message before an outer one that
  // also matches, and a message counts once.
  for (auto expected = expectations.rbegin(); expected != expectations.rend(); ++expected) {
    if ((*expected)->Take(message)) return;
  }
  ADD_FAILURE() << "Unexpected warning: " << qUtf8Printable(message);
}

}  // namespace

void FailTestsOnWarnings() {
  qInstallMessageHandler(HandleMessage);
}

ExpectedWarnings::ExpectedWarnings(QString text) : _text(std::move(text)) {
  const std::scoped_lock lock(expectationsMutex);
  expectations.push_back(this);
}

ExpectedWarnings::~ExpectedWarnings() {
  const std::scoped_lock lock(expectationsMutex);
  std::erase(expectations, this);
}

bool ExpectedWarnings::Take(const QString& message) {
  if (!message.contains(_text)) return false;
  _messages.append(message);
  return true;
}

}  // namespace zelmora::test
