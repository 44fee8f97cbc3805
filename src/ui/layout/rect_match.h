#pragma once

#include "platform/scene/component.h"

namespace zelmora::ui {

/// Gives an item the place and size of one of two sample items beside it.
class RectMatch : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, rectMain)
  ZELMORA_REFERENCE(QQuickItem, rectSampleA)
  ZELMORA_REFERENCE(QQuickItem, rectSampleB)

 public:
  void Apply(bool useSampleA) {
    const QQuickItem* sample = useSampleA ? _rectSampleA : _rectSampleB;
    _rectMain->setPosition(sample->position());
    _rectMain->setSize(sample->size());
    _rectMain->setTransformOrigin(sample->transformOrigin());
  }
};

}  // namespace zelmora::ui
