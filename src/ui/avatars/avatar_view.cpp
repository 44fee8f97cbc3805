/*
 * Fills in the parts of an avatar, with each picture going through `Show`, which also activates
 * the image.
 */
#include "ui/avatars/avatar_view.h"

namespace zelmora::ui {

void AvatarFrameHandler::SetAvatarFrame(std::optional<int> leagueIndex) {
  SetAvatarFrameActivation(leagueIndex.has_value());
  if (leagueIndex) SetImage(_avatarframeContainer->GetAvatarFrame(*leagueIndex));
}

void AvatarView::Init(std::optional<int> avatarId, const QString& userName, const QString& level,
                      std::optional<int> leagueIndex) {
  SetAvatarById(avatarId);
  SetUsername(userName);
  SetAvatarFrame(leagueIndex);
  SetXpLevel(level);
}

// The league frame and the level keep what they last showed, so a reused view needs `Init`.
void AvatarView::Clear() {
  SetUsername({});
  ResetAvatar();
}

void AvatarView::Show(const QString& picture) {
  _avatarImage->SetActive(true);
  _avatarImage->SetImage(picture);
}

}  // namespace zelmora::ui
