#pragma once

#include "platform/scene/component.h"

namespace zelmora::ui {

/// Gives an item the place and size of one of two sample items beside it, and keeps it so as that sample changes.
class RectMatch : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, rectMain)
  ZELMORA_REFERENCE(QQuickItem, rectSampleA)
  ZELMORA_REFERENCE(QQuickItem, rectSampleB)

 public:
  void Apply(bool useSampleA) {
    if (_sample) _sample->disconnect(this);
    _sample = useSampleA ? _rectSampleA : _rectSampleB;
    for (const auto changed :
         {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
      connect(_sample, changed, this, &RectMatch::Match);
    }
    Match();
  }

 private:
  void Match() {
    _rectMain->setPosition(_sample->position());
    _rectMain->setSize(_sample->size());
    _rectMain->setTransformOrigin(_sample->transformOrigin());
  }

  QQuickItem* _sample = nullptr;
};

}  // namespace zelmora::ui
