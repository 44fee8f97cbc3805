#include "social/rooms/pwf_match_making_dialog.h"

#include <QUrl>

#include "core/config/server_config.h"
#include "core/log/logger.h"
#include "core/signals/menu_signals.h"
#include "core/time/time_handler.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "platform/async/wait.h"
#include "platform/device/device.h"
#include "social/friends/friend_view_model.h"
#include "social/page/alert.h"
#include "ui/text/custom_text.h"

namespace zelmora::social {

using localization::GameLocalization;

namespace {

constexpr auto EntryNoteKey = "Dialog/PwfMatchMaking/EntryNote"_L1;

}  // namespace

Task<> PwfMatchMakingDialog::ProcessMatchMaking(ui::IAfterShowData data) {
  const auto request = std::any_cast<FriendlyMatchMakingShowData>(data);
  SetRoomCreator(request.IsRoomCreator);
  _shareButton->OnButtonClicked.Subscribe(this, &PwfMatchMakingDialog::ShareButtonClicked);
  try {
    if (co_await request.TouchBlock->RunAsync(std::bind_front(&PwfMatchMakingDialog::RequestRoom, this, request)))
      co_return;
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
  Fail(FailedOperationKey);
}

Task<> PwfMatchMakingDialog::RequestRoom(FriendlyMatchMakingShowData request, CancellationToken cancel) {
  auto& matchmaking = *_matchmaking;
  const auto answer = request.IsRoomCreator
                          ? matchmaking.RequestFriendlyMatch(request.InvitedFriendsId, request.RoundCount)
                          : matchmaking.JoinFriendlyMatch(request.MatchToken);
  _invitation = co_await WithCancellation(answer, cancel);
  _shareButton->SetText(_invitation.MatchToken);
  ShowEntry();
  OnRequestAnswered(_invitation.TrackerId);
  _timerHandler->StartTimer(
      GameLocalization::Translate(localization::LocalizationKeys::Dialog_PwfMatchMaking::TimerMessage),
      _invitation.ExpireAtUtc, [this] { OnRoomExpired(); });
}

// The server takes the entry when the match starts, so the balance stays as it is until then; the window says so,
// as its players see the price on the button that opened it.
void PwfMatchMakingDialog::ShowEntry() {
  const auto& config = _initData->GameInitData()->Config.value_or(records::AppConfigDto::DefualtConfig).config_data;
  const int entry = _invitation.RoomDto ? _invitation.RoomDto->entry : config.PWFEntry;
  SetEntryNote(entry > 0 ? GameLocalization::Translate(EntryNoteKey, localization::GroupedNumber(entry)) : QString());
}

// The countdown shows whole seconds, and may reach zero up to one before the room closes. A room that fills in its
// last second has been paid for and opened by the server; its players are handed on within the hand-over's second,
// and that closes the window.
Task<> PwfMatchMakingDialog::OnRoomExpired() {
  co_await Delay(std::chrono::duration_cast<Duration>(_invitation.ExpireAtUtc - core::TimeHandler::UtcNow()), Token());
  if (!_matchmaking->HasFoundTable()) Close();
}

void PwfMatchMakingDialog::ShareButtonClicked() {
  const QString link = core::ServerConfig::Instance().BaseUrl() + u"Pages/joinRoom.html?code="_s +
                       QString::fromLatin1(QUrl::toPercentEncoding(_invitation.MatchToken));
  const auto user = _initData->User();
  Device::Current().Sharing().Share(GameLocalization::Translate(
      localization::LocalizationKeys::Pwf_Invitation_Message,
      ui::CustomText::Isolated(DisplayName(user->name, user->user_id)), _invitation.MatchToken, link));
}

void PwfMatchMakingDialog::CloseBtnClicked() {
  core::SignalManager::Get<core::OnPwfMatchMakingCancelSignal>().Dispatch(_invitation.MatchToken);
}

void PwfMatchMakingDialog::SendMatchMakingSignal(const Participants& participants, const QString& trackerId) {
  core::SignalManager::Get<core::OnMatchMakingSuccessSignal>().Dispatch(participants, trackerId, _invitation.RoomDto,
                                                                        false);
}

}  // namespace zelmora::social
