/*
 * Builds the emoji list from the enum and lets each button send its emoji's number as text.
 */
#include "hokm/table/chat/emoji_view.h"

#include "hokm/match/controller/table_signals.h"

namespace zelmora::hokm {

const std::vector<EmojiData>& EmojiDatas() {
  static const auto all = [] {
    std::vector<EmojiData> emoji;
    // The loop needs RaisedEyebrow to stay last and the codes to run from 0 without gaps. Code 3,
    // for example, gives the picture "emoji/emoji_3" and is sent as "3".
    for (int code = 0; code <= static_cast<int>(EmojiType::RaisedEyebrow); ++code) {
      emoji.push_back({u"emoji/emoji_%1"_s.arg(code), static_cast<EmojiType>(code)});
    }
    return emoji;
  }();
  return all;
}

void EmojiView::Init(const EmojiData& emoji) {
  _emoji = emoji;
  SetImage(emoji.Sprite);
}

void EmojiButton::Init(const EmojiData& emoji) {
  setObjectName(u"Emoji"_s + emoji.GetEmojiIndexAsString());
  _emojiView->Init(emoji);
}

void EmojiButton::OnClicked() {
  CustomButton::OnClicked();
  core::SignalManager::Get<OnMessageSentSignal>().Dispatch(HokmMessageType::emoji,
                                                           _emojiView->Emoji().GetEmojiIndexAsString());
}

}  // namespace zelmora::hokm
