#pragma once

#include <QQuickItem>

#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// The button that creates or joins a room. It shows the entry price unless that is zero.
class PwfStartButton : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(int, price, Price)
};

}  // namespace zelmora::social
