#pragma once

#include "platform/scene/component.h"

namespace zelmora::platform {

/// What a phone would show in another application's window: it covers the game until the player answers.
class DeviceSheet : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// What the sheet is about.
  ZELMORA_PROPERTY(QString, subject, Subject)
  /// Counts down once the sheet is up.
  ZELMORA_PROPERTY(int, secondsLeft, SecondsLeft, 0)

 public:
  /// Shows the template and tells whether it was accepted. A sheet that ends with its scene was not.
  static Task<bool> Ask(QString templateName, QString subject, std::chrono::seconds wait = {});

  Q_INVOKABLE void accept() { _answer.SetResult(true); }
  Q_INVOKABLE void dismiss() { _answer.SetResult(_hasWaited); }

 private:
  void Awake() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  Task<> CountDown();

  TaskSource<bool> _answer;
  /// Whoever has sat out the wait has earned the answer, however the sheet is then closed.
  bool _hasWaited = false;
};

/// Shows a template over the game for a moment, as a phone shows a word of its own.
void ShowDeviceNote(const QString& templateName);

}  // namespace zelmora::platform
