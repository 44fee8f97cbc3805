#pragma once

#include "ui/widgets/custom_button.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::hokm {

/// The numbers are sent to the other players.
enum class EmojiType {
  Angry,
  Delicious,
  Excited,
  Grimacing,
  Hug,
  Laugh,
  PokerFace,
  Sunglasses,
  Proud,
  Sad,
  Shocked,
  Sleepy,
  Thinking,
  UpsideDown,
  Unamused,
  RaisedEyebrow
};

/// An emoji and its picture.
struct EmojiData {
  [[nodiscard]] QString GetEmojiIndexAsString() const { return QString::number(static_cast<int>(EmojiType)); }

  QString Sprite;
  hokm::EmojiType EmojiType{};
};

/// Every emoji, in the order of the chat menu.
[[nodiscard]] const std::vector<EmojiData>& EmojiDatas();

/// Shows one emoji.
class EmojiView : public ui::CustomImage {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Init(const EmojiData& emoji);
  [[nodiscard]] const EmojiData& Emoji() const { return _emoji; }

 private:
  EmojiData _emoji;
};

/// Sends its emoji when tapped.
class EmojiButton : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::hokm::EmojiView, emojiView)

 public:
  void Init(const EmojiData& emoji);

 protected:
  void OnClicked() override;
};

}  // namespace zelmora::hokm
