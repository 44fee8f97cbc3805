/*
 * Runs the waiting window of an online match from request to outcome. OnAfterShow fills the seats
 * with placeholders, subscribes to the matchmaking events and then awaits ProcessMatchMaking,
 * whose answered request releases the held PlayAnimation. Joins and leaves change single seats,
 * and the tracker's end raises a signal and closes the window. Joining players are matched to
 * views by Index, which SetupAvatars renumbers once around the local player.
 */
#include "ui/lobby/match_making_dialog.h"

#include <array>

#include "core/log/logger.h"
#include "core/signals/menu_signals.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "session/levels/level_config_handlers.h"
#include "ui/avatars/shown_name.h"

namespace zelmora::ui {
namespace {

constexpr auto UnknownPlayerKey = "Dialog/MatchMaking/UnknownPlayer"_L1;

constexpr std::size_t TableSeats = 4;
constexpr auto RequestDelay = 1s;

// For each index of the local player, the indices of the four seat views. The teams are {0, 3} and {1, 2}.
constexpr std::array<std::array<int, TableSeats>, TableSeats> SeatOrders{
    {{0, 1, 2, 3}, {1, 3, 0, 2}, {2, 0, 3, 1}, {3, 2, 1, 0}}};

}  // namespace

void MatchMakingDialog::Init(realtime::MatchmakingManager& matchmaking, session::InitDataStore& initData) {
  _matchmaking = &matchmaking;
  _initData = &initData;
}

Task<> MatchMakingDialog::PlayAnimation(bool isShowing) {
  co_await WithCancellation(_requestAnswered.GetTask(), Token());
  co_await Dialog::PlayAnimation(isShowing);
}

Task<> MatchMakingDialog::OnAfterShow(IAfterShowData data) {
  co_await Dialog::OnAfterShow(data);
  // The pointer form of the cast yields null for other data, so a derived window may pass its own
  // type and keep its solo setting.
  if (const auto* request = std::any_cast<MatchMakingShowData>(&data)) SetSolo(request->Solo);
  // View 0 belongs to the local player and is filled below; the other three get the provisional
  // indices 1, 2 and 3.
  for (int seat = 1; auto* avatar : _avatars.mid(1)) {
    avatar->Index = seat++;
    avatar->ShowRandomAvatar();
    avatar->SetInitalName(localization::GameLocalization::Translate(UnknownPlayerKey));
  }
  auto& matchmaking = *_matchmaking;
  // The handlers are in place before the match is requested, so that joins following the request
  // find them.
  matchmaking.OnNewParticipantJoinedTheMatch.Subscribe(this, &MatchMakingDialog::NewParticipantJoinedTheMatch);
  matchmaking.OnOldParticipantLeftTheMatch.Subscribe(this, &MatchMakingDialog::OldParticipantLeftTheMatch);
  matchmaking.OnTrackerEnd.Subscribe(this, &MatchMakingDialog::OnTrackerEnd);

  const auto user = _initData->User();
  _avatars.front()->ShowInfo(user->EquiptedItems.avatar, user->name, user->user_id, _initData->GetCurrentLeagueIndex());
  co_await ProcessMatchMaking(std::move(data));
}

Task<> MatchMakingDialog::ProcessMatchMaking(IAfterShowData data) {
  const auto request = std::any_cast<MatchMakingShowData>(data);
  _timeHandler->Init(request.RoomMatchmackingTime);
  try {
    // Only a true result ends here; a false one and a caught exception both go on to Fail.
    if (co_await request.TouchBlock->RunAsync(
            std::bind_front(&MatchMakingDialog::RequestMatch, this, request.RoomId))) {
      co_return;
    }
  } catch (const std::exception& failure) {
    core::Logger::Log(QString::fromUtf8(failure.what()));
  }
  Fail(localization::LocalizationKeys::Alert::FailedOperation);
}

Task<> MatchMakingDialog::RequestMatch(int roomId, CancellationToken cancel) {
  co_await Delay(RequestDelay, CancellationSource(cancel, Token()).Token());
  OnRequestAnswered(co_await WithCancellation(_matchmaking->RequestMatch(roomId), cancel));
}

void MatchMakingDialog::OnRequestAnswered(QString trackerId) {
  _trackerId = std::move(trackerId);
  // The id is stored first, since completing the task lets the window appear, and its close button
  // sends the id.
  _requestAnswered.SetResult();
}

void MatchMakingDialog::Fail(const QString& localizationKey) {
  if (IsClosed()) return;
  core::SignalManager::Get<core::OnMatchMakingFailedSignal>().Dispatch(localizationKey);
  Close();
}

void MatchMakingDialog::SetupAvatars(int localPlayerIndex) {
  // The range check comes first, so an index outside 0 to 3 does not use up the single assignment.
  if (!core::Extensions::HasIndex(SeatOrders, localPlayerIndex) || std::exchange(_seatsAssigned, true)) return;
  for (qsizetype view = 0; const int playerIndex : SeatOrders[static_cast<std::size_t>(localPlayerIndex)]) {
    // For local index 1 the order is 1, 3, 0, 2: the own view takes 1, the opponents 3 and 0, and
    // the teammate 2.
    _avatars[view++]->Index = playerIndex;
  }
}

void MatchMakingDialog::NewParticipantJoinedTheMatch(const records::MatchParticipant& participant) {
  // The local player's entry renumbers the views, so this must precede the search by index.
  if (participant.userId == _initData->User()->user_id) SetupAvatars(participant.playerIndex);
  const auto seat = std::ranges::find(_avatars, participant.playerIndex, &MatchMakingAvatarBase::Index);
  if (seat == _avatars.end()) return;

  // A participant without metadata is shown from a default record, with avatar 0 and 0 trophies
  // where those values are absent.
  const auto player = participant.metaData.value_or(records::UserVM());
  (*seat)->ShowInfo(player.avatar_id.value_or(0), ShownName(player.name, participant.userId), participant.userId,
                    session::TrophyLevelConfigHandler::GetLeagueIndexBaseOnTrophy(player.trophy.value_or(0)));
}

void MatchMakingDialog::OldParticipantLeftTheMatch(const records::MatchParticipant& participant) {
  const auto seat = std::ranges::find(_avatars, participant.userId, &MatchMakingAvatarBase::UserId);
  if (seat != _avatars.end()) (*seat)->ShowRandomAvatar();
}

void MatchMakingDialog::OnTrackerEnd(const Participants& participants, const QString& trackerId) {
  // A partly filled table counts as no match: three participants raise the same signal as none.
  if (participants.size() >= TableSeats) {
    SendMatchMakingSignal(participants, trackerId);
  } else {
    core::SignalManager::Get<core::OnNoOneJoinMatchSignal>().Dispatch();
  }
  Close();
}

void MatchMakingDialog::SendMatchMakingSignal(const Participants& participants, const QString& trackerId) {
  core::SignalManager::Get<core::OnMatchMakingSuccessSignal>().Dispatch(participants, trackerId, std::nullopt, false);
}

void MatchMakingDialog::CloseBtnClicked() {
  core::SignalManager::Get<core::OnMatchMakingCancelSignal>().Dispatch(
      _trackerId, static_cast<int>(_timeHandler->WaitingTime().count()));
}

}  // namespace zelmora::ui
