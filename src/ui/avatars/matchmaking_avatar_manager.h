#pragma once

#include "platform/particles/particles.h"
#include "ui/avatars/avatar_view.h"

namespace zelmora::ui {

/// A seat of a matchmaking dialog.
class MatchMakingAvatarBase : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString UserId;
  int Index = 0;

  virtual void CancelShowRandomAvatar() {}
  virtual void SetInitalName(const QString& /*name*/) {}
  virtual void ShowInfo(std::optional<int> avatarId, const QString& userName, const QString& userId,
                        std::optional<int> leagueIndex);
  virtual void ShowRandomAvatar() {}
};

/// A seat that shuffles through random faces until its player has joined. Its template is `MatchmakingSeat`.
class MatchmakingAvatarManager : public MatchMakingAvatarBase {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_REFERENCE(zelmora::platform::Particles, particle)

 public:
  void CancelShowRandomAvatar() override { _shuffle.Cancel(); }
  void SetInitalName(const QString& name) override { _avatarView->SetUsername(name); }
  void ShowInfo(std::optional<int> avatarId, const QString& userName, const QString& userId,
                std::optional<int> leagueIndex) override;
  void ShowRandomAvatar() override { Shuffle(_shuffle.Renew(Token())); }

 private:
  Task<> Shuffle(CancellationToken cancel);

  CancellationSource _shuffle;
};

}  // namespace zelmora::ui
