/*
 * Gives one of two colours to all the listed texts and images. Active picks the colour from the
 * properties at the moment of the call, so a later change of either property shows only at the
 * next call.
 */
#pragma once

#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::ui {

/// Recolours some texts and images by whether something is active.
class ColorBaseObjectToActive : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::ui::CustomText, textsToChangeColor)
  ZELMORA_REFERENCES(zelmora::ui::CustomImage, imagesToChangeColor)
  ZELMORA_PROPERTY(QColor, activeColor, ActiveColor, Qt::white)
  ZELMORA_PROPERTY(QColor, deactiveColor, DeactiveColor, Qt::gray)

 public:
  void Active(bool isActive) {
    const QColor color = isActive ? _activeColor : _deactiveColor;
    for (CustomText* text : std::as_const(_textsToChangeColor)) text->SetColor(color);
    for (CustomImage* image : std::as_const(_imagesToChangeColor)) image->SetColor(color);
  }
};

}  // namespace zelmora::ui
