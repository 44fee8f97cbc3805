#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::ui {

/// The dimmed backdrop of a dialog. It covers its parent and swallows every tap that misses the panel.
class DialogBlackShade : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal showingAlphaValue MEMBER _showingAlphaValue)

 public:
  explicit DialogBlackShade(QQuickItem* parent = nullptr);

  /// A tap on the backdrop.
  Event<> OnTapped;

  /// Darkens along `curve`, or the default ease when none is given.
  void Show(TweenTime duration, EaseCurve curve = {});
  void Hide();
  /// At its full darkness at once.
  void ShowAtOnce();
  void LetTapsThrough() { setAcceptedMouseButtons(Qt::NoButton); }

 protected:
  void componentComplete() override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void mousePressEvent(QMouseEvent* /*event*/) override {}
  void mouseReleaseEvent(QMouseEvent* /*event*/) override { OnTapped.Dispatch(); }
  void wheelEvent(QWheelEvent* event) override { event->setAccepted(acceptedMouseButtons() != Qt::NoButton); }

 private:
  qreal _showingAlphaValue = 0.6;
};

}  // namespace zelmora::ui
