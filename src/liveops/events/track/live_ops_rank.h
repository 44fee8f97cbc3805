#pragma once

#include <QColor>
#include <QStringList>

#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::liveops {

/// A member's place in a race, on a badge. Without badges, only the first three get a medal and a number.
class LiveOpsRank : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, medal)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, rankText)
  /// By rank; the last serves all further ranks.
  Q_PROPERTY(QStringList badges MEMBER _badges)
  Q_PROPERTY(QColor podiumTextColor MEMBER _podiumTextColor)
  Q_PROPERTY(QColor otherTextColor MEMBER _otherTextColor)

 public:
  using Component::Component;

  void Initialize(int rank);

 private:
  QStringList _badges;
  QColor _podiumTextColor = Qt::black;
  QColor _otherTextColor = Qt::white;
};

}  // namespace zelmora::liveops
