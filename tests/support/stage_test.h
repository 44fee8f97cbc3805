#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QQuickItem>

#include "platform/scene/stage.h"
#include "support/loop_test.h"

namespace zelmora::test {

/// A test with an offscreen window. QML's animations follow the hand-stepped clock, and all input goes through the
/// window, so a covered or hidden item cannot be tapped.
///
/// Items are found by `objectName`. "Shop/Buy" is a "Buy" anywhere inside a "Shop"; of several, the topmost is taken.
class StageTest : public LoopTest {
 public:
  static constexpr QSize Phone{540, 960};
  static constexpr QSize TallPhone{540, 1260};
  static constexpr QSize Tablet{720, 960};
  /// The shapes that a screen must hold, each with the ending of its pictures' names.
  static constexpr std::array<std::pair<QSize, std::u16string_view>, 3> Shapes{
      {{Phone, u""}, {TallPhone, u"_tall"}, {Tablet, u"_tablet"}}};

  /// A fixture that makes its own `Stage` passes false and calls `TakeOver`.
  explicit StageTest(bool makeStage = true, int frameRateLimit = 60);
  ~StageTest() override;

  /// The visible items of that name, in drawing order.
  std::vector<QQuickItem*> FindAll(const QString& path);
  QQuickItem* Find(const QString& path);
  bool IsShown(const QString& path) { return Find(path) != nullptr; }
  /// Lets time pass until the item is visible. Throws when it never is.
  QQuickItem* WaitFor(const QString& path, Duration limit = 30s);
  /// The topmost visible item of a class.
  template <class T>
  T* Find() {
    return static_cast<T*>(FindByType(T::staticMetaObject));
  }

  /// The visible texts at or below an item, joined by line breaks; of the whole screen when none is named.
  QString TextOf(const QString& path = {});
  QString TextOf(QQuickItem* item);
  bool ShowsText(const QString& text) { return TextOf().contains(text); }

  /// Waits for the item to appear, stand still and finish fading in, as a player would, and taps its centre.
  void Tap(const QString& path);
  /// These take no time. `at` is a point of the item as fractions of its size.
  void Tap(QQuickItem* item, QPointF at = {0.5, 0.5});
  void TapAt(QPointF windowPoint);
  void Drag(QPointF fromWindowPoint, QPointF toWindowPoint, Duration duration = 200ms);
  void Type(const QString& text);
  void PressKey(Qt::Key key);
  void PressBack() { PressKey(Qt::Key_Escape); }
  QPointF PointOf(QQuickItem* item, QPointF at = {0.5, 0.5});
  /// The window's rectangle around what the item and its visible descendants draw; empty when they draw nothing.
  QRectF DrawnRect(QQuickItem* item);

  void Resize(QSize windowSize);
  /// What the window shows once everything has settled. Unlike `Screenshot`, it keeps no file and checks no text, for
  /// the pictures that check the drawing itself.
  QImage Grab();
  /// Writes build/screens/<language>/<name>.png. Fails the test on a raw text key or a text that overflows its box.
  QImage Screenshot(const QString& name);
  /// A screenshot in each of the `Shapes`; then the window has its former size again.
  void ScreenshotEveryShape(const QString& name);

 protected:
  /// Shows the current stage's window and puts its drawing under the test's control.
  void TakeOver();
  void CloseStage() { _stage.reset(); }
  virtual QString ScreenshotLanguage() { return u"en"_s; }

  void OnTimePassed() override;
  Duration LongestStep() override { return 50ms; }
  /// Polishes what asked for it, as a frame does before it is synchronised, and draws nothing.
  void LayOut();

 private:
  class Animations;

  QQuickItem* FindByType(const QMetaObject& type);

  std::unique_ptr<Animations> _animations;
  std::unique_ptr<Stage> _stage;
  QPointer<QQuickWindow> _window;
};

}  // namespace zelmora::test
