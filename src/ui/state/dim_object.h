#pragma once

#include "ui/widgets/custom_image.h"

namespace zelmora::ui {

/// An image with a dimmed look: another colour, another picture, or both.
class DimObject : public CustomImage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(bool, dimByColor, DimByColor, true)
  ZELMORA_PROPERTY(QColor, normalColor, NormalColor, Qt::white)
  ZELMORA_PROPERTY(QColor, dimColor, DimColor, Qt::gray)
  ZELMORA_PROPERTY(bool, dimByImage, DimByImage, false)
  ZELMORA_PROPERTY(QString, normalImage, NormalImage, u""_s)
  ZELMORA_PROPERTY(QString, dimImage, DimImage, u""_s)

 public:
  void SetDim(bool isDim) {
    if (_dimByColor) SetColor(isDim ? _dimColor : _normalColor);
    if (_dimByImage) SetImage(isDim ? _dimImage : _normalImage);
  }
};

}  // namespace zelmora::ui
