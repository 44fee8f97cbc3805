/*
 * Turns play requests and matchmaking signals into a match at a table. A single-player request
 * runs through in one go: offer of the old game, entry check, room creation, hand-over. An online
 * request ends with the matchmaking window opening; its outcome comes back later through the
 * signals bound in Init, so the chosen room's id is kept in between. Cancelling runs beside that
 * search and shares a flag with the signal for a search that nobody joined.
 */
#include "menu/play/play_router.h"

#include "core/log/logger.h"
#include "core/signals/menu_signals.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/lobby/match_making_dialog.h"
#include "ui/pages/shop_message.h"

namespace zelmora::menu {

void PlayRouter::Init(session::InitDataStore& initData, backend::ClientApiService& api,
                      realtime::EventSocketServices* eventSocket, realtime::ServerServices* calls,
                      realtime::MatchmakingManager* matchmaking, ui::IDialogManager& dialogManager,
                      ui::ITouchBlock& touchBlock, MenuBalances& balances, MatchHandOver& handOver,
                      const session::Wallet& wallet, session::IAnalyticsManager& analyticsManager,
                      RoomRecovery& recovery) {
  TakeServices(initData, api, eventSocket, calls, matchmaking, dialogManager, touchBlock, balances, handOver);
  _wallet = &wallet;
  _analyticsManager = &analyticsManager;
  _recovery = &recovery;

  using core::SignalManager::Get;
  // Listeners are added last, because their handlers use the services and pointers set above.
  Get<core::OnPlayRequestSignal>().AddListener(this, &PlayRouter::Play);
  Get<core::OnMatchMakingSuccessSignal>().AddListener(this, &PlayRouter::OnMatchmakingFinishedSuccessfully);
  Get<core::OnMatchMakingFailedSignal>().AddListener(this, &PlayRouter::OnMatchmakingFailed);
  // Dropped while a cancel runs, so that a player who stops the search is not also told that
  // nobody joined.
  Get<core::OnNoOneJoinMatchSignal>().AddListener(this, [this] {
    if (!_isCancelling) OnMatchmakingFailed(localization::LocalizationKeys::Alert::ThereIsNoPlayer);
  });
  Get<core::OnMatchMakingCancelSignal>().AddListener(this, [this](const QString& trackerId, int waitedSeconds) {
    CancelMatchMaking(_api->MatchCancelAsync(trackerId, waitedSeconds), ui::DialogType::MatchMaking);
  });
  Get<core::OnPwfMatchMakingCancelSignal>().AddListener(this, [this](const QString& matchToken) {
    CancelMatchMaking(_api->CancelFriendlyMatchAsync(matchToken), ui::DialogType::FriendlyMatchMaking);
  });
}

void PlayRouter::Play(core::PlayRequest request) {
  // A request that is neither single-player nor accepted by OpensMatchmaking is ignored.
  if (request.SessionKind == core::SessionKind::SinglePlayer) {
    PlaySinglePlayer(request.RoomId);
  } else if (core::PlayRequestRouting::OpensMatchmaking(request)) {
    PlayOnline(request.RoomId);
  }
}

bool PlayRouter::CanPayEntry(const records::RoomsDTO& room) {
  // The balance is only compared here, not charged. With an entry of 500, a balance of 500 passes
  // and 499 leads to the shop message.
  if (_wallet->Balance(session::CurrencyType::Coin) >= room.entry) return true;
  _dialogManager->ShowDialog(ui::ShopMessageRequest(
      localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::NotEnoughCoinToPlay)));
  _analyticsManager->SendNotEnoughCoinEvent(u"Room"_s, room.id);
  return false;
}

void PlayRouter::PlayOnline(int roomId) {
  const auto room = GetRoomData(roomId, core::SessionKind::Online);
  if (!room) return Fail(Format(u"Online room {0} was not found in init data.", roomId));
  // Read again in OnMatchmakingFinishedSuccessfully when the signal brings no private room.
  _selectedRoomId = roomId;
  if (!CanPayEntry(*room)) return;
  // The window gets the room's own search time: a per_match_sec of 30 becomes 30 seconds.
  _dialogManager->ShowDialog(
      {.Type = ui::DialogType::MatchMaking,
       .AfterShowData = ui::MatchMakingShowData{.RoomId = roomId,
                                                .RoomMatchmackingTime = std::chrono::seconds(room->per_match_sec),
                                                .TouchBlock = _touchBlock,
                                                .Solo = room->game_mode == records::GameMode::GoFish}});
}

Task<> PlayRouter::PlaySinglePlayer(int roomId) {
  const auto room = GetRoomData(roomId, core::SessionKind::SinglePlayer);
  if (!room) co_return Fail(Format(u"Single-player room {0} was not found in init data.", roomId));
  try {
    // The order matters: without a usable socket no offer is made, and an accepted or merely
    // closed offer ends the request before the entry check, so returning to an old game needs no
    // coins. A false offer means that no old game stands in the way of a new one.
    if (!co_await CanUseEventSocket() || co_await _recovery->OfferSinglePlayerRoom()) co_return;
    if (CanPayEntry(*room)) co_await CreateSinglePlayerRoom(*room);
  } catch (const std::exception& failure) {
    Fail(Format(u"Creating single-player room failed: {0}", failure.what()));
  }
}

// Takes the room by value, since the coroutine needs it after its wait and then moves it into the
// match.
Task<> PlayRouter::CreateSinglePlayerRoom(records::RoomsDTO room) {
  const auto answer = co_await AwaitRoom(SocketCalls().CreateOfflineGameMode(room.id));
  // The player gave up waiting, so there is nothing to report.
  if (!answer) co_return;
  // The missing-data test must come before the tracker is read. Without a tracker the match cannot
  // be followed, so a blank one counts as a failure too.
  if (answer->HasError() || !answer->Data || IsBlank(answer->Data->Tracker)) {
    co_return Fail(u"Creating single-player room failed: "_s + answer->Error);
  }
  if (answer->Data->Participants.empty()) co_return Fail(u"Creating single-player room returned no participants."_s);
  co_await HandOver({.Participants = ConvertParticipants(answer->Data->Participants),
                     .TrackerId = answer->Data->Tracker,
                     .Room = std::move(room),
                     .UseDirectSceneTransition = true});
}

void PlayRouter::OnMatchmakingFinishedSuccessfully(const std::vector<records::MatchParticipant>& participants,
                                                   const QString& trackerId,
                                                   const std::optional<records::RoomsDTO>& privateRoom,
                                                   bool isRestoring) {
  // A private room comes with the signal and wins over the room of the latest online request. The
  // same optional later decides IsFriendly.
  const auto room = privateRoom ? privateRoom : GetRoomData(_selectedRoomId, std::nullopt);
  if (!room) return Fail(Format(u"Online room {0} was not found in init data.", _selectedRoomId));
  HandOver({.Participants = participants,
            .TrackerId = trackerId,
            .Room = *room,
            .IsFriendly = privateRoom.has_value(),
            .IsRestoring = isRestoring});
}

// Serves both as the handler of the failure signal and as the last step of a confirmed cancel,
// which awaits the returned message.
Task<> PlayRouter::OnMatchmakingFailed(const QString& localizationKey) {
  _balances->SyncCoinVisualWithWallet();
  return ShowMessage(localizationKey);
}

// Only a confirmed cancel ends the search. Otherwise the server may still seat the player and take the fee, so the
// window goes on following its tracker to the table, and its close button can be tried again.
Task<> PlayRouter::CancelMatchMaking(Task<bool> request, ui::DialogType dialog) {
  // Stays set through FollowRefusedSearch as well, so a late report of an empty search is still
  // dropped then.
  _isCancelling = true;
  std::optional<QString> failure;
  try {
    const auto wait = [request](const CancellationToken& cancel) { return WithCancellation(request, cancel); };
    if (co_await _touchBlock->RunAsync(wait)) {
      // A false result counts as a refusal only if the request itself has finished; otherwise
      // nothing is closed here.
      co_await OnMatchmakingFailed(localization::LocalizationKeys::Alert::StopMatchMaking);
    } else if (request.IsSucceeded()) {
      co_await FollowRefusedSearch(dialog);
    }
  } catch (const std::exception& error) {
    // Only the text is kept, so that success, refusal and failure all pass the line that clears
    // the flag before anything is shown.
    failure = QString::fromUtf8(error.what());
  }
  _isCancelling = false;
  if (!failure) co_return;
  core::Logger::LogError(*failure);
  // The router may have been destroyed during the wait; the failure is then logged but not shown.
  // Stacking the message leaves the matchmaking window open beneath it.
  if (!IsDestroyed()) {
    _dialogManager->ShowDialog(
        ui::MessageBoxRequest(localization::GameLocalization::Translate(FailedOperation), ui::DialogShow::STACK));
  }
}

// The server lets go of no search that has found its table, nor of one that is over; either way the tracker's end is
// on its way. A dialog shown over the window meanwhile does not end the search beneath it.
Task<> PlayRouter::FollowRefusedSearch(ui::DialogType dialog) {
  const auto isOver = [this, dialog] { return !_dialogManager->IsDialogOpen(dialog); };
  // Goes on at whichever comes first. A window that closes after one second ends the wait there;
  // one still open after three seconds is dealt with below.
  co_await WhenAny(WaitUntil(isOver, Token()), Delay(RefusedCancelPatience, Token()));
  // With a table found the window is left alone, as the match is about to take over.
  if (!_matchmaking->HasFoundTable()) _dialogManager->CloseDialog(dialog);
}

}  // namespace zelmora::menu
