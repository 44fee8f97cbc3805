/*
 * Shows changing random faces on an open seat, then swaps in the real player with a bounce,
 * particles and a sound. One cancellation source links the two states: showing a player cancels
 * the shuffle.
 */
#include "ui/avatars/matchmaking_avatar_manager.h"

#include "core/audio/audio.h"
#include "platform/random/random.h"
#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr int ShortestPauseMilliseconds = 120;
constexpr int LongestPauseMilliseconds = 260;
// The faces that turn on a seat that nobody has taken are stand-ins, faded so that none reads as a player.
constexpr qreal OpenSeatOpacity = 0.4;

}  // namespace

void MatchMakingAvatarBase::ShowInfo(std::optional<int> /*avatarId*/, const QString& /*userName*/,
                                     const QString& userId, std::optional<int> /*leagueIndex*/) {
  UserId = userId;
}

void MatchmakingAvatarManager::ShowInfo(std::optional<int> avatarId, const QString& userName, const QString& userId,
                                        std::optional<int> leagueIndex) {
  // Comes first, or the shuffle's next random face would replace the player's.
  CancelShowRandomAvatar();
  _avatarView->AvatarImage()->setOpacity(1);
  UserId = userId;
  _avatarView->Init(avatarId, userName, u"0"_s, leagueIndex);
  // Two yoyo loops go from 1 to 1.1 and back, 300 ms in all.
  Animate(this).ScaleTo(1.1, 150ms).From(1).SetLoops(2, Loop::Yoyo);
  // Clearing the pointer lets the particles play only for the first player shown here.
  if (auto* particle = std::exchange(_particle, nullptr)) particle->Play();
  // Seats filled in quick succession share one sound.
  if (!core::Audio::IsPlaying(core::AudioLibrarySounds::MatchMaked))
    core::Audio::Play(core::AudioLibrarySounds::MatchMaked);
}

Task<> MatchmakingAvatarManager::Shuffle(CancellationToken cancel) {
  _avatarView->SetAvatarFrame(std::nullopt);
  _avatarView->AvatarImage()->setOpacity(OpenSeatOpacity);
  while (!cancel.IsCancellationRequested()) {
    _avatarView->SetRandomAvatar();
    const std::chrono::milliseconds pause(Random::Shared().Range(ShortestPauseMilliseconds, LongestPauseMilliseconds));
    co_await Delay(pause, cancel);
  }
}

}  // namespace zelmora::ui
