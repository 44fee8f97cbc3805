/*
 * Lets a test see and touch a window without real time or drawing. Each step of the clock advances
 * QML's animations and then polishes the items, so lookups meet a finished layout. Lookups by
 * path, type or text share one list of visible items in drawing order, whose last match is the
 * topmost. Input enters through the window as Qt test events, and what it set off is settled
 * before the call returns.
 */
#include "support/stage_test.h"

#include <private/qquickwindow_p.h>

#include <QAnimationDriver>
#include <QDir>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QVariantAnimation>

#include "support/paths.h"

namespace zelmora::test {
namespace {

/// Nothing is rasterised unless a test takes a picture.
class NoDrawing : public QObject {
 public:
  using QObject::QObject;
  // Swallowing the update request keeps the window from rendering a frame; `grabWindow` does not
  // depend on it and still draws.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// A parent comes before its children, and siblings follow by `z`; the stable sort keeps the order
// of those with equal `z`. An invisible item hides its whole subtree.
void CollectVisible(QQuickItem* item, std::vector<QQuickItem*>& found) {
  if (!item->isVisible()) return;
  found.push_back(item);
  auto children = item->childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children) CollectVisible(child, found);
}

std::vector<QQuickItem*> VisibleItems(QQuickItem* root) {
  std::vector<QQuickItem*> found;
  CollectVisible(root, found);
  return found;
}

// For "Shop/Buy" the item itself must be "Buy"; the walk upwards then strikes out "Shop" at
// whichever ancestor bears it, skipping others between. Names must occur in the path's order. The
// list is taken by value because it is used up.
bool Matches(const QQuickItem* item, QStringList names) {
  if (item->objectName() != names.takeLast()) return false;
  for (item = item->parentItem(); item && !names.isEmpty(); item = item->parentItem()) {
    if (item->objectName() == names.last()) names.removeLast();
  }
  return names.isEmpty();
}

QString ShownText(const QQuickItem* item) {
  return item->property("text").toString();
}

// "Shop/Buy" looks like a key, while "Shop" lacks the slash and "1/2" the leading capital.
bool LooksLikeAKey(const QString& text) {
  static const QRegularExpression key(u"^[A-Z][A-Za-z_]+(/[A-Za-z][\\w ]*)+$"_s);
  return key.match(text).hasMatch();
}

}  // namespace

/// Drives QML's animations from the test's clock.
class StageTest::Animations : public QAnimationDriver {
 public:
  explicit Animations(const Clock& clock) : _clock(clock) {
    install();
    // With only pauses and timers left, Qt would turn to a real timer. An endless animation keeps it on this driver.
    _endless.setEndValue(1);
    _endless.setLoopCount(-1);
    _endless.start();
  }
  ~Animations() override {
    _endless.stop();
    uninstall();
  }

  // Whole milliseconds since the driver's start: begun at 2 s, it reads 350 when the clock stands
  // at 2.35 s.
  qint64 elapsed() const override { return (_clock.Elapsed() - _started) / 1ms; }

 protected:
  // The starting point is set before the base class starts, so that the animations count from
  // zero.
  void start() override {
    _started = _clock.Elapsed();
    QAnimationDriver::start();
  }

 private:
  const Clock& _clock;
  Duration _started{};
  QVariantAnimation _endless;
};

// The driver is made before the stage, and as the earlier member it also outlives it.
StageTest::StageTest(bool makeStage, int frameRateLimit)
    : LoopTest(frameRateLimit), _animations(std::make_unique<Animations>(Time)) {
  if (!makeStage) return;
  _stage = std::make_unique<Stage>(Phone);
  TakeOver();
}

// Defined here because `Animations` is an incomplete type in the header.
StageTest::~StageTest() = default;

// Needed again for each new stage, as a restarted client has a new window. The filter is in place
// before the window shows, and the window owns it.
void StageTest::TakeOver() {
  _window = &Stage::Current().Window();
  _window->installEventFilter(new NoDrawing(_window));
  _window->resize(Phone);
  _window->show();
  _window->requestActivate();
  Settle();
}

// Animations move first, since what they change may ask for polishing.
void StageTest::OnTimePassed() {
  _animations->advance();
  LayOut();
}

// Outside a frame Qt's public calls polish one named item, whether or not it asked: only the window knows which did.
void StageTest::LayOut() {
  // The pointer clears itself when the stage is destroyed, and the clock may still be stepped
  // after that.
  if (_window) QQuickWindowPrivate::get(_window)->polishItems();
}

std::vector<QQuickItem*> StageTest::FindAll(const QString& path) {
  LayOut();
  auto found = VisibleItems(_window->contentItem());
  std::erase_if(found, [names = path.split(u'/')](const QQuickItem* item) { return !Matches(item, names); });
  return found;
}

QQuickItem* StageTest::Find(const QString& path) {
  const auto found = FindAll(path);
  return found.empty() ? nullptr : found.back();
}

QQuickItem* StageTest::FindByType(const QMetaObject& type) {
  auto found = VisibleItems(_window->contentItem());
  std::erase_if(found, [&](QQuickItem* item) { return !type.cast(item); });
  return found.empty() ? nullptr : found.back();
}

QQuickItem* StageTest::WaitFor(const QString& path, Duration limit) {
  if (!AdvanceUntil([&] { return IsShown(path); }, limit)) {
    throw std::runtime_error((path + u" never appeared. The screen reads:\n"_s + TextOf()).toStdString());
  }
  return Find(path);
}

QString StageTest::TextOf(const QString& path) {
  return TextOf(path.isEmpty() ? _window->contentItem() : Find(path));
}

// A text equal to the one just before it is dropped, so two neighbouring items that both read "5"
// give one line. A null item gives an empty text.
QString StageTest::TextOf(QQuickItem* root) {
  if (!root) return {};
  LayOut();
  QStringList texts;
  for (const QQuickItem* item : VisibleItems(root)) {
    // A button repeats the text of its label.
    if (const QString text = ShownText(item); !text.isEmpty() && !texts.endsWith(text)) texts.append(text);
  }
  return texts.join(u'\n');
}

// Compares the item with itself 50 ms later. It is ready when its centre has moved less than half
// a pixel and its opacity, multiplied through its ancestors, has not risen: 0.5 inside 0.8 counts
// as 0.4. Each look finds the item anew, as it may have been replaced meanwhile. After 40 looks,
// two seconds, it is tapped even if it still moves.
void StageTest::Tap(const QString& path) {
  constexpr auto Glance = 50ms;
  constexpr int MostGlances = 40;
  const auto place = [&] {
    const QQuickItem* item = WaitFor(path);
    return item->mapRectToScene(item->boundingRect());
  };
  const auto opacity = [&] {
    double drawn = 1;
    for (const QQuickItem* item = WaitFor(path); item; item = item->parentItem()) drawn *= item->opacity();
    return drawn;
  };
  for (int glance = 0; glance < MostGlances; ++glance) {
    const QRectF before = place();
    const double faded = opacity();
    Advance(Glance);
    const bool still = !before.isEmpty() && QLineF(before.center(), place().center()).length() < 0.5;
    if (still && opacity() <= faded) break;
  }
  Tap(WaitFor(path));
}

void StageTest::Tap(QQuickItem* item, QPointF at) {
  TapAt(PointOf(item, at));
}

// The window decides which item gets the click, so a covering item takes it instead of the one
// aimed at.
void StageTest::TapAt(QPointF windowPoint) {
  LayOut();
  QTest::mouseClick(_window, Qt::LeftButton, {}, windowPoint.toPoint());
  Settle();
}

// A drag of 200 ms makes ten moves of 20 ms each, with the clock advanced after each so that
// handlers and animations keep up. The tenth move lands on the target itself, before the release.
void StageTest::Drag(QPointF fromWindowPoint, QPointF toWindowPoint, Duration duration) {
  constexpr int Moves = 10;
  const int moveMs = static_cast<int>(duration / Moves / 1ms);
  LayOut();
  QTest::mousePress(_window, Qt::LeftButton, {}, fromWindowPoint.toPoint());
  for (int move = 1; move <= Moves; ++move) {
    QTest::mouseMove(_window, (fromWindowPoint + (toWindowPoint - fromWindowPoint) * move / Moves).toPoint(), moveMs);
    Advance(duration / Moves);
  }
  QTest::mouseRelease(_window, Qt::LeftButton, {}, toWindowPoint.toPoint());
  Settle();
}

// Going by code points keeps a character outside the basic plane, such as an emoji, in one key
// event instead of two halves.
void StageTest::Type(const QString& text) {
  for (const char32_t character : text.toUcs4()) {
    QTest::sendKeyEvent(QTest::Click, _window, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
  }
  Settle();
}

void StageTest::PressKey(Qt::Key key) {
  QTest::keyClick(_window, key);
  Settle();
}

// On an item of 200 by 80, the fractions 0.25 and 0.5 give the local point (50, 40). Throwing on
// null lets the result of `Find` be passed on unchecked.
QPointF StageTest::PointOf(QQuickItem* item, QPointF at) {
  if (!item) throw std::runtime_error("There is no such item on the screen.");
  LayOut();
  return item->mapToScene({item->width() * at.x(), item->height() * at.y()});
}

// Plain containers lack the contents flag and do not widen the rectangle.
QRectF StageTest::DrawnRect(QQuickItem* item) {
  if (!item) throw std::runtime_error("There is no such item on the screen.");
  LayOut();
  QRectF drawn;
  for (QQuickItem* part : VisibleItems(item)) {
    if (part->flags().testFlag(QQuickItem::ItemHasContents) && part->opacity() > 0) {
      drawn |= part->mapRectToScene(part->boundingRect());
    }
  }
  return drawn;
}

// Polishing follows the settling, so that the layout already fits the new size when this returns.
void StageTest::Resize(QSize windowSize) {
  _window->resize(windowSize);
  Settle();
  LayOut();
}

QImage StageTest::Grab() {
  Settle();
  return _window->grabWindow();
}

// The checks do not stop the function, so the picture is written and returned even when a text
// fails them.
QImage StageTest::Screenshot(const QString& name) {
  const QImage picture = Grab();
  for (const QQuickItem* item : VisibleItems(_window->contentItem())) {
    const QString text = ShownText(item);
    EXPECT_FALSE(LooksLikeAKey(text)) << name.toStdString() << " shows the key " << text.toStdString();
    EXPECT_FALSE(item->property("overflows").toBool())
        << name.toStdString() << " has no room for " << text.toStdString();
  }
  const QFileInfo file(SourcePath(u"build/screens/%1/%2.png"_s.arg(ScreenshotLanguage(), name)));
  EXPECT_TRUE(QDir().mkpath(file.absolutePath()) && picture.save(file.absoluteFilePath()));
  return picture;
}

// The picture must have exactly the shape's size in pixels, which shows that the window really
// took it.
void StageTest::ScreenshotEveryShape(const QString& name) {
  const QSize before = _window->size();
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    EXPECT_EQ(Screenshot(name + QStringView(suffix).toString()).size(), size) << name.toStdString();
  }
  Resize(before);
}

}  // namespace zelmora::test
