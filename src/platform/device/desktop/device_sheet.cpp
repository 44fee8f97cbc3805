/*
 * Shows sheets and short notes on the device layer above the game. Ask puts up a sheet and waits
 * for its answer, which comes from a button or the escape key, while a countdown runs beside it
 * and decides what a dismissal is worth.
 */
#include "platform/device/desktop/device_sheet.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "platform/scene/stage.h"
#include "platform/tween/tween.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {

Task<bool> DeviceSheet::Ask(QString templateName, QString subject, std::chrono::seconds wait) {
  const Ref sheet =
      Instantiate<DeviceSheet>(templateName, Stage::Current().Layer(DrawOrder::Device),
                               {{u"subject"_s, subject}, {u"secondsLeft"_s, static_cast<int>(wait.count())}});
  const Task<bool> answer = sheet->_answer.GetTask();
  // The sheet's own token ends this wait when the sheet goes away unanswered. It is then not
  // touched again, not even to destroy it.
  if (co_await SuppressCancellation(WithCancellation(answer, sheet->Token()))) co_return false;
  sheet->Destroy();
  co_return answer.Result();
}

void DeviceSheet::Awake() {
  Stage::Current().Window().installEventFilter(this);
  CountDown();
}

// The back key belongs to the sheet; the game beneath does not hear it.
bool DeviceSheet::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (IsDestroyed() || event->type() != QEvent::KeyPress) return false;
  if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
  dismiss();
  return true;
}

Task<> DeviceSheet::CountDown() {
  while (_secondsLeft > 0) {
    co_await Delay(1s, Token());
    SetSecondsLeft(_secondsLeft - 1);
    // With a wait of 5 seconds this turns true on the fifth tick. With no wait the loop is never
    // entered, and a dismissal answers false.
    _hasWaited = _secondsLeft == 0;
  }
}

void ShowDeviceNote(const QString& templateName) {
  constexpr auto ReadingTime = 2500ms;
  auto* note = Instantiate<Component>(templateName, Stage::Current().Layer(DrawOrder::Device));
  DelayedCall(note, ReadingTime, [note] { note->Destroy(); });
}

}  // namespace zelmora::platform
