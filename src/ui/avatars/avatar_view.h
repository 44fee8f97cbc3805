/*
 * Puts a player's picture, league frame, name and level together from separate widgets. The frame
 * looks its picture up by league index in an injected container, and the avatar view gets its
 * pictures from an injected factory. Both hold plain pointers that they do not own, so these
 * injected objects must outlive the views.
 */
#pragma once

#include <optional>

#include "ui/avatars/avatar_factory.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::ui {

/// The league's ring around an avatar.
class AvatarFrameHandler : public CustomImage {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetAvatarFrameActivation(bool active) { SetActive(active); }
  /// No league hides the frame.
  void SetAvatarFrame(std::optional<int> leagueIndex);

 private:
  // Called through the injection below. Until then the container is null, and only a call without
  // a league may be made.
  void Init(session::AvatarframeContainer& frames) { _avatarframeContainer = &frames; }

  Injection _injection{this, &AvatarFrameHandler::Init};
  const session::AvatarframeContainer* _avatarframeContainer = nullptr;
};

/// A player's picture, league frame, name and level. Its template is `PlayerAvatar`.
class AvatarView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, avatarImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, usernameText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, levelText)
  ZELMORA_REFERENCE(zelmora::ui::AvatarFrameHandler, avatarFrameHandler)

 public:
  void Init(std::optional<int> avatarId, const QString& userName, const QString& level, std::optional<int> leagueIndex);
  // Needs the injected factory, as do the reset and random variants; the setters for name, colour
  // and level work without it.
  void SetAvatarById(std::optional<int> id) { Show(_avatarFactory->GetAvatarById(id)); }
  void ResetAvatar() { Show(_avatarFactory->GetDefaultSprite()); }
  void SetRandomAvatar() { Show(_avatarFactory->GetRandomAvatar()); }
  void SetAvatarFrame(std::optional<int> leagueIndex) { _avatarFrameHandler->SetAvatarFrame(leagueIndex); }
  void SetUsername(const QString& name) { _usernameText->SetText(name); }
  void SetUsernameColor(QColor color) { _usernameText->SetColor(color); }
  void SetXpLevel(const QString& level) { _levelText->SetText(level); }
  /// No name and the default picture.
  void Clear();

  [[nodiscard]] CustomImage* AvatarImage() const { return _avatarImage; }

 private:
  // Named apart from the public `Init`, which takes the player's data.
  void Receive(AvatarFactory& avatarFactory) { _avatarFactory = &avatarFactory; }
  void Show(const QString& picture);

  Injection _injection{this, &AvatarView::Receive};
  const AvatarFactory* _avatarFactory = nullptr;
};

}  // namespace zelmora::ui
