/*
 * Sets the bubble's text or hides it; a failed format becomes an empty string and so hides it too.
 * Setting a text never shows a hidden bubble again.
 */
#include "table/seat/chat_bubble.h"

namespace zelmora::table {

void ChatBubble::SetText(const QString& text) {
  if (text.isEmpty()) return SetActive(false);
  _messageText->SetText(text);
}

void ChatBubble::SetText(const QString& format, const FormatArgs& values) {
  SetText(TryFormatWith(format, values).value_or(QString()));
}

}  // namespace zelmora::table
