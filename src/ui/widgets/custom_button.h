#pragma once

#include <QColor>

#include "core/audio/audio.h"
#include "core/behaviour/common_ui_behaviour.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// The button of every screen. It has no look of its own beyond sinking while pressed; its label is the first
/// `CustomText` inside it. However small it is drawn, it can be hit over a fingertip's area.
class CustomButton : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text WRITE SetLabel NOTIFY textChanged)
  Q_PROPERTY(QString key READ Key WRITE SetTextByKey NOTIFY textChanged)
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
  Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
  /// For a look that wants to follow `ChangeColor`.
  Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
  /// How small it gets while pressed; 1 suits a button that covers a large area.
  Q_PROPERTY(qreal pressedScale MEMBER _pressedScale)
  Q_PROPERTY(bool includeSound MEMBER _includeSound)
  Q_PROPERTY(zelmora::core::sounds::AudioLibrarySounds buttonSound MEMBER _buttonSound)

 public:
  explicit CustomButton(QQuickItem* parent = nullptr);

  /// Raised by a tap, before the sound starts.
  Event<> OnButtonClicked;

  void SetText(const FormatArg& text);
  void SetTextByKey(const QString& key);
  /// The label; none when the button has none.
  [[nodiscard]] CustomText* GetText();

  [[nodiscard]] bool Interactable() const { return _interactable; }
  virtual void SetInteractable(bool isActive) { setProperty("interactable", isActive); }
  [[nodiscard]] bool IsPressed() const { return _pressed; }

  /// Drops everything connected to `clicked`, the template's handler included, so that only `OnClicked` remains.
  void ResetClickEvent() { _clickEventReset = true; }

  bool contains(const QPointF& point) const override;

 Q_SIGNALS:
  void clicked();
  void textChanged();
  void pressedChanged();
  void interactableChanged();
  void colorChanged();

 protected:
  virtual void OnClicked();

  void componentComplete() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  class Sink;

  void RunClick();
  [[nodiscard]] QString Text() const { return _text.value_or(QString()); }
  [[nodiscard]] QString Key() const { return _key; }
  void SetLabel(const QString& text) { SetText(text); }
  void UpdateLabel();
  void SetPressed(bool pressed);

  std::optional<QString> _text;
  QString _key;
  Sink* _sink = nullptr;
  bool _pressed = false;
  bool _clickEventReset = false;
  bool _interactable = true;
  QColor _color = Qt::white;
  qreal _pressedScale = 0.96;
  bool _includeSound = true;
  core::AudioLibrarySounds _buttonSound = core::AudioLibrarySounds::ButtonClick;
};

/// Marks the button that closes the dialog it lies in.
class CloseButton : public CustomButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CustomButton::CustomButton;
};

}  // namespace zelmora::ui
