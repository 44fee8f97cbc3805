#pragma once

#include <optional>
#include <vector>

#include "hokm/table/cards/deck_controller.h"
#include "hokm/table/chat/add_to_friend_bubble.h"
#include "hokm/table/chat/message_section.h"
#include "records/matchmaking.h"
#include "table/intro/intro_seat.h"
#include "table/seat/player_info.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::hokm {

/// One seat of the table, with its widget, its hand and its places on the board; its template is `HokmSeat`.
class PlayerController : public table::IntroSeat {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::hokm::DeckController, deck)
  ZELMORA_REFERENCE(zelmora::table::PlayerInfo, playerInfo)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, showStatButton)
  ZELMORA_REFERENCE(zelmora::hokm::MessageSection, messageSection)
  /// Only the opponents have one.
  Q_PROPERTY(zelmora::hokm::AddToFriendBubble* friendBubble MEMBER _friendBubble)
  /// Where its card lands; a child of the board.
  ZELMORA_REFERENCE(QQuickItem, playedCardSlot)
  ZELMORA_REFERENCE(QQuickItem, trumpCallerCardSlot)
  /// The item that holds the hand, where that may be lifted over the dialogs. It must not be anchored.
  Q_PROPERTY(QQuickItem* deckCanvas MEMBER _deckCanvas)
  ZELMORA_PROPERTY(bool, isLocalPlayer, IsLocalPlayer)
  ZELMORA_PROPERTY(bool, isTeamMate, IsTeamMate)

 public:
  using IntroSeat::IntroSeat;

  /// The seat has got its participant.
  Event<> OnPlayerInit;

  void Init(PlayerAddress address, const records::MatchParticipant& participant, bool isFriend);
  /// `PlayerAddress::NoOne` until it has its participant.
  [[nodiscard]] PlayerAddress Address() const { return _address; }
  [[nodiscard]] const std::optional<records::MatchParticipant>& Participant() const { return _participant; }
  [[nodiscard]] int Index() const { return _participant ? _participant->playerIndex : 0; }

  [[nodiscard]] DeckController* Deck() const { return _deck; }
  /// None at our own seat and at the mate's.
  [[nodiscard]] AddToFriendBubble* FriendBubble() const { return _friendBubble; }
  [[nodiscard]] table::PlayerInfo* Widget() const { return _playerInfo; }
  [[nodiscard]] QQuickItem* TrumpCallerCardSlot() const { return _trumpCallerCardSlot; }
  [[nodiscard]] QQuickItem* CollectPosition() const { return _playerInfo->CollectPositionRectTransform(); }

  void SetTrumpCaller(bool active, bool immediate);
  [[nodiscard]] bool IsTrumpCaller() const { return _playerInfo->IsTrumpCaller(); }
  /// Without a time-out the seat shows no timer.
  void SetTrumpSelectionTurn(std::optional<TweenTime> timeout);
  void StopTrumpSelectionTurn(bool keepPlayerHighlighted);
  void SetTrumpSelectionDeckAboveShade(bool active);
  void SetTrumpAnnouncementCardsBelowShade(bool active);

  void SetTurn(std::optional<TweenTime> timeout, TweenTime elapsed, CardList playable);
  void DisableDeck();
  void CardPlayed(CardController* card, PlayCardType type);
  void OnWinThisRound() { _playerInfo->PlayCollectAnimation(); }
  /// Takes away whatever showed the seat as being on turn.
  void ResetInfo();
  /// Hides a revealed hand, and empties the hand.
  void Clear();

  /// The player has left: the toast at the seat, and the seat marked for the rest of the match.
  void OnPlayerDC();
  [[nodiscard]] bool HasLeft() const { return _playerInfo->HasLeft(); }

 private:
  void TakeServices(ui::IDialogManager& dialogs, ui::ITouchBlock& touchBlock);
  void Highlight(std::optional<TweenTime> timeout, TweenTime elapsed);
  /// Draws the hand in the layer of that order, or with none in its own place again.
  void SetTrumpDeckCanvasSorting(std::optional<int> order);
  void ShowStatClicked();

  Injection _injection{this, &PlayerController::TakeServices};
  ui::IDialogManager* _dialogManager = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  AddToFriendBubble* _friendBubble = nullptr;
  QQuickItem* _deckCanvas = nullptr;
  /// Where the hand was drawn before it was lifted; none while it is there.
  QQuickItem* _deckHome = nullptr;
  PlayerAddress _address = PlayerAddress::NoOne;
  std::optional<records::MatchParticipant> _participant;
};

/// The local player, the team mate, and the opponents who play before and after the local player.
using Seats = std::vector<PlayerController*>;

/// None when no seat has that address.
[[nodiscard]] PlayerController* SeatAt(const Seats& seats, PlayerAddress address);

}  // namespace zelmora::hokm
