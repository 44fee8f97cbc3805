#pragma once

#include "ui/text/custom_text.h"

namespace zelmora::table {

/// What a seat says. Its template is `SpeechBubble`; whoever holds it shows and animates it.
class ChatBubble : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, messageText)

 public:
  /// An empty text hides the bubble.
  void SetText(const QString& text);
  /// So does a format that does not suit its values.
  void SetText(const QString& format, const FormatArgs& values);
};

}  // namespace zelmora::table
