#include "ui/dialogs/dialog_black_shade.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

#include "platform/tween/animate.h"
#include "ui/layout/fill_parent.h"

namespace zelmora::ui {

DialogBlackShade::DialogBlackShade(QQuickItem* parent) : CommonUIBehaviour(parent) {
  setFlag(ItemHasContents);
  setAcceptedMouseButtons(Qt::LeftButton);
  setOpacity(0);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void DialogBlackShade::Show(TweenTime duration, EaseCurve curve) {
  const Tween fade = Animate(this).FadeTo(_showingAlphaValue, duration);
  if (curve) fade.SetEase(std::move(curve));
}

void DialogBlackShade::Hide() {
  Animate(this).Kill();
  setOpacity(0);
}

void DialogBlackShade::ShowAtOnce() {
  Animate(this).Kill();
  setOpacity(_showingAlphaValue);
}

void DialogBlackShade::componentComplete() {
  CommonUIBehaviour::componentComplete();
  FillParent(*this);
}

QSGNode* DialogBlackShade::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  auto* rectangle = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
  rectangle->setRect(boundingRect());
  rectangle->setColor(QColor(1, 2, 12));
  return rectangle;
}

}  // namespace zelmora::ui
