/*
 * Turns presses and releases into clicks and keeps a label in step with either a plain text or a
 * translation key. A press raises the pressed state, moves and a lost grab can drop it, and a
 * release that still finds it raised runs the click, usually through the `clicked` signal. The
 * same state drives a transform that shrinks the button around its centre.
 */
#include "ui/widgets/custom_button.h"

#include <algorithm>

#include <QMatrix4x4>

#include "core/log/game_log.h"

namespace zelmora::ui {

namespace {

constexpr qreal LeastTouchSize = 120;

}  // namespace

/// Shrinks the pressed button without touching its scale, which tweens may be using.
class CustomButton::Sink final : public QQuickTransform {
 public:
  // The button is the parent and so deletes this transform, which keeps the back pointer valid for
  // its whole life.
  explicit Sink(CustomButton* button) : QQuickTransform(button), _button(button) { appendToItem(button); }

  using QQuickTransform::update;

  void applyTo(QMatrix4x4* matrix) const override {
    if (!_button->_pressed) return;
    const QVector3D centre(QPointF(_button->width() / 2, _button->height() / 2));
    matrix->translate(centre);
    matrix->scale(static_cast<float>(_button->_pressedScale));
    matrix->translate(-centre);
  }

 private:
  CustomButton* _button;
};

CustomButton::CustomButton(QQuickItem* parent) : CommonUIBehaviour(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  // Connected in the constructor, so `OnClicked` runs before any handler attached to `clicked`
  // later.
  connect(this, &CustomButton::clicked, this, &CustomButton::RunClick);
}

void CustomButton::RunClick() {
  RunGuarded([this] { OnClicked(); });
}

void CustomButton::OnClicked() {
  OnButtonClicked.Dispatch();
  if (_includeSound) core::Audio::Play(_buttonSound);
}

CustomText* CustomButton::GetText() {
  return GetCachedComponentInChildren<CustomText>();
}

void CustomButton::SetText(const FormatArg& text) {
  _text = text.ToString();
  // A key wins over a text in `UpdateLabel`, so it has to go for the new text to show.
  _key.clear();
  UpdateLabel();
}

void CustomButton::SetTextByKey(const QString& key) {
  _key = key;
  UpdateLabel();
}

void CustomButton::UpdateLabel() {
  // Children may not exist before completion, so an early text or key is only stored and
  // `componentComplete` applies it.
  if (!isComponentComplete() || (_key.isEmpty() && !_text)) return;
  if (auto* label = GetText(); !label) {
    qCWarning(core::GameLog, "The button '%s' has no label to set.", qUtf8Printable(objectName()));
  } else if (_key.isEmpty()) {
    label->SetText(*_text);
  } else {
    label->SetTextByKey(_key);
  }
  Q_EMIT textChanged();
}

void CustomButton::componentComplete() {
  CommonUIBehaviour::componentComplete();
  UpdateLabel();
}

bool CustomButton::contains(const QPointF& point) const {
  // Without this the minimum target would make an empty button hittable.
  if (size().isEmpty()) return false;
  // A pressed button still answers over its whole resting area.
  QRectF target({}, size().expandedTo({LeastTouchSize, LeastTouchSize}) / (_pressed ? _pressedScale : 1));
  // The target grows evenly around the centre: a 50 by 200 button answers over 120 by 200, or 125
  // by about 208 while pressed at 0.96.
  target.moveCenter({width() / 2, height() / 2});
  return target.contains(point);
}

void CustomButton::mousePressEvent(QMouseEvent* /*event*/) {
  SetPressed(_interactable);
}

void CustomButton::mouseMoveEvent(QMouseEvent* event) {
  // Sliding off lifts the button and sliding back sinks it again, so only a release over the
  // target clicks.
  SetPressed(_interactable && contains(event->position()));
}

void CustomButton::mouseReleaseEvent(QMouseEvent* /*event*/) {
  // Read first, because the next call clears `_pressed`.
  const bool tapped = _pressed && _interactable;
  SetPressed(false);
  if (!tapped) return;
  // A template's handler cannot be disconnected, so after a reset the signal is left out.
  if (_clickEventReset) return RunClick();
  Q_EMIT clicked();
}

void CustomButton::mouseUngrabEvent() {
  SetPressed(false);
}

void CustomButton::SetPressed(bool pressed) {
  if (pressed == _pressed) return;
  _pressed = pressed;
  if (!_sink) _sink = new Sink(this);
  _sink->update();
  Q_EMIT pressedChanged();
}

}  // namespace zelmora::ui
