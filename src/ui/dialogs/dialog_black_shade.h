#pragma once

#include <QColor>

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::ui {

/// The dimmed backdrop of a dialog. It covers its parent and swallows every tap that misses the panel.
class DialogBlackShade : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal showingAlphaValue MEMBER _showingAlphaValue)

 public:
  /// The colour of every veil of the game, the touch blocker's included, so that one can take over from another.
  static constexpr QColor Colour{1, 2, 12};

  explicit DialogBlackShade(QQuickItem* parent = nullptr);
  ~DialogBlackShade() override;

  /// Whether a veil dims the screen now, or did until it was lifted in this frame. Whatever dims the screen next then
  /// comes at its full darkness at once, so that no frame shows the screen bare between the two.
  static bool IsScreenVeiled();
  /// Notes that a veil has just left the screen.
  static void NoteVeilLifted();
  /// Whether a dialog's shade dims the screen now.
  static bool IsDialogDimming();
  /// Heard as soon as a shade begins or stops dimming the screen.
  static Event<>& DimmingChanged();

  /// A tap on the backdrop.
  Event<> OnTapped;

  /// Darkens along `curve`, or the default ease when none is given.
  void Show(TweenTime duration, EaseCurve curve = {});
  void Hide();
  /// At its full darkness at once.
  void ShowAtOnce();
  /// Takes the screen over from a veil of that darkness, at once and without lightening it: a shade that dims keeps
  /// the darker of the two until it is hidden.
  void TakeOver(qreal veilOpacity);
  void LetTapsThrough() { setAcceptedMouseButtons(Qt::NoButton); }

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void mousePressEvent(QMouseEvent* /*event*/) override {}
  void mouseReleaseEvent(QMouseEvent* /*event*/) override { OnTapped.Dispatch(); }
  void wheelEvent(QWheelEvent* event) override { event->setAccepted(acceptedMouseButtons() != Qt::NoButton); }

 private:
  [[nodiscard]] qreal Darkness() const { return std::max(_showingAlphaValue, _takenOver); }
  [[nodiscard]] bool IsDimming() const;

  qreal _showingAlphaValue = 0.6;
  /// The darkness of the veil that it took over from, while it is shown.
  qreal _takenOver = 0;
};

}  // namespace zelmora::ui
