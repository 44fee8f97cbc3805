#pragma once

#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::ui {

/// A showcase of one icon and a line of text. Its template is `ShowcaseCell`.
class ProfileVitrinPodium : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, iconImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, infoText)

 public:
  void SetIcon(const QString& picture) { _iconImage->SetImage(picture); }
  void SetInfoWithKey(const QString& key) { _infoText->SetTextByKey(key); }
  void SetInfo(const QString& text) { _infoText->SetText(text); }
};

}  // namespace zelmora::ui
