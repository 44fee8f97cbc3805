/*
 * Runs one seat of the table: its player info, its deck and the marks of whose turn it is. Init
 * binds a participant and an address to the seat, and the address is what SeatAt later finds it
 * by. Turns and the choice of trump share Highlight, and ResetInfo takes back what they put on
 * show. For the trump the deck's canvas moves to another stage layer for a while, and its old
 * parent is remembered for the way back.
 */
#include "hokm/table/seats/player_controller.h"

#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "platform/scene/stage.h"
#include "records/basic_user_info.h"
#include "table/card/player_card_info_dialog_in_game.h"
#include "table/dialogs/toast_dialog_player_left.h"

namespace zelmora::hokm {
namespace {

constexpr auto YouKey = "Scene/Game/You"_L1;

// During the selection the deck is drawn higher, at 6 above the dialogs' order, than during the
// announcement, at 3.
constexpr int TrumpSelectionDeckOrder = DrawOrder::Dialogs + 6;
constexpr int TrumpAnnouncementDeckOrder = DrawOrder::Dialogs + 3;

/// A new player has no name yet, and would sit behind an empty plate.
records::MatchParticipant WithOwnName(records::MatchParticipant player) {
  // Participants without metadata pass through unchanged, as there is no name to fill in.
  if (player.metaData && IsBlank(player.metaData->name)) {
    player.metaData->name = localization::GameLocalization::Translate(YouKey);
  }
  return player;
}

}  // namespace

// Null when no controller holds the address, and also when the address is no seat, even if a
// controller holds an equal one.
PlayerController* SeatAt(const Seats& seats, PlayerAddress address) {
  const auto* found = core::Extensions::FindBy(seats, address, &PlayerController::Address);
  return found && address.IsSeat() ? *found : nullptr;
}

void PlayerController::TakeServices(ui::IDialogManager& dialogs, ui::ITouchBlock& touchBlock) {
  _dialogManager = &dialogs;
  _touchBlock = &touchBlock;
  _showStatButton->OnButtonClicked.Subscribe(this, &PlayerController::ShowStatClicked);
}

void PlayerController::Init(PlayerAddress address, const records::MatchParticipant& participant, bool isFriend) {
  // Somebody else in the seat has not left; the one who did stays marked.
  if (!_participant || _participant->userId != participant.userId) _playerInfo->SetHasLeft(false);
  _address = address;
  _participant = participant;
  _deck->SetOwnerIndex(participant.playerIndex);
  _playerInfo->SetAnimationTimings(&Timings());
  _playerInfo->Init(_isLocalPlayer ? WithOwnName(participant) : participant);
  _messageSection->SetPlayerAdress(address);
  // Not every seat has a friend bubble.
  if (_friendBubble) _friendBubble->Setup(participant, isFriend);
  OnPlayerInit.Dispatch();
}

void PlayerController::SetTrumpCaller(bool active, bool immediate) {
  immediate ? _playerInfo->SetTrumpCallerImmediately(active) : _playerInfo->SetTrumpCaller(active);
}

// Without a time-out the timer is stopped, so one left from an earlier turn does not run on beside
// the new highlight.
void PlayerController::Highlight(std::optional<TweenTime> timeout, TweenTime elapsed) {
  _playerInfo->SetActive(true);
  timeout ? _playerInfo->RunTimer(*timeout, _isLocalPlayer, elapsed) : _playerInfo->StopTimer();
}

// The local deck is lifted to its selection layer; for any other player the same call puts a
// lifted deck back.
void PlayerController::SetTrumpSelectionTurn(std::optional<TweenTime> timeout) {
  Highlight(timeout, {});
  SetTrumpSelectionDeckAboveShade(_isLocalPlayer);
}

// The deck goes home and the timer stops in either case; the flag decides just whether the player
// stays highlighted.
void PlayerController::StopTrumpSelectionTurn(bool keepPlayerHighlighted) {
  SetTrumpDeckCanvasSorting(std::nullopt);
  _playerInfo->StopTimer();
  if (!keepPlayerHighlighted) _playerInfo->SetActive(false);
}

void PlayerController::SetTrumpSelectionDeckAboveShade(bool active) {
  SetTrumpDeckCanvasSorting(active ? std::optional(TrumpSelectionDeckOrder) : std::nullopt);
}

void PlayerController::SetTrumpAnnouncementCardsBelowShade(bool active) {
  if (_isLocalPlayer) SetTrumpDeckCanvasSorting(active ? std::optional(TrumpAnnouncementDeckOrder) : std::nullopt);
}

// An order lifts the deck's canvas to that stage layer, and no order brings it home. Without a
// canvas nothing happens.
void PlayerController::SetTrumpDeckCanvasSorting(std::optional<int> order) {
  if (!_deckCanvas) return;
  const Transform canvas(_deckCanvas);
  if (order) {
    // The home is recorded at the first lift alone. A second lift, say from the selection layer to
    // the announcement layer, would otherwise record a stage layer as the home.
    if (!_deckHome) _deckHome = _deckCanvas->parentItem();
    canvas.SetVisualParent(Stage::Current().Layer(*order));
  } else if (_deckHome) {
    // Emptying the home marks the canvas as back, so further calls without an order do nothing.
    // Offset and scale are then set to their defaults, lest any placement from the layer remain.
    canvas.SetVisualParent(std::exchange(_deckHome, nullptr));
    canvas.SetOffset({});
    canvas.SetScale(1);
  }
}

void PlayerController::SetTurn(std::optional<TweenTime> timeout, TweenTime elapsed, CardList playable) {
  Highlight(timeout, elapsed);
  _playerInfo->PlayParticle();
  // Other players get the highlight and the particles; the turn animation and the filter of
  // playable cards are for the local player.
  if (!_isLocalPlayer) return;
  _playerInfo->PlayTurnAnimation();
  _deck->FilterCards(std::move(playable));
}

void PlayerController::DisableDeck() {
  _deck->SetInteractive(false);
  _deck->ArrangeCards();
}

void PlayerController::CardPlayed(CardController* card, PlayCardType type) {
  // The card is given this seat for remote players and null for the local one.
  card->CardPlayed(_playedCardSlot, _isLocalPlayer ? nullptr : this, type);
  _deck->ArrangeCards();
}

// Harmless on a seat that shows nothing, so the table can reset all seats before each turn.
void PlayerController::ResetInfo() {
  SetTrumpDeckCanvasSorting(std::nullopt);
  _playerInfo->StopTimer();
  _playerInfo->StopParticle();
  _playerInfo->ResetTurnAnimation();
  _playerInfo->SetActive(false);
}

void PlayerController::Clear() {
  _deck->Clear();
  if (!_isLocalPlayer) _deck->HideRevealedCards();
}

void PlayerController::ShowStatClicked() {
  // The player card opens for a team mate with a known participant, and not for one whose user id
  // starts with the bot prefix.
  if (!_isTeamMate || !_participant || _participant->userId.startsWith(records::BasicUserInfo::BotPrefix)) return;
  // Missing metadata is replaced by an empty record, from which the trophy is read too.
  const auto user = _participant->metaData.value_or(records::UserVM{});
  table::ShowPlayerCardInGame(*_dialogManager, _touchBlock, _participant->userId, user, user.trophy);
}

void PlayerController::OnPlayerDC() {
  _playerInfo->SetHasLeft(true);
  _dialogManager->ShowDialog({.Type = ui::DialogType::Toast_PlayerLeft,
                              .DialogShow = ui::DialogShow::STACK_ON_TOP,
                              .BeforeShowData = table::ToastShowData_PlayerLeft(table::PlayerLeftKey, this)});
}

}  // namespace zelmora::hokm
