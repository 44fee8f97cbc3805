#pragma once

#include <QQuickItem>

#include "menu/rooms/room_card_sides.h"
#include "menu/rooms/room_rules.h"
#include "menu/tutorial/tutorials_container.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::menu {

/// What a room's card is made from.
struct TableViewData {
  records::RoomsDTO RoomVm;
  QString TableImage;
  /// The trophies for a won match in the player's league, before the room's weight.
  int WinTrophyInLeague = 0;
};

/// Where the carousel wants a card.
struct DeckVisualState {
  QPointF Offset;
  double Scale = 1;
  double Opacity = 1;
  bool Interactable = false;
};

/// The card of one room of the lobby; its template is `RoomCard`.
class TableViewManager : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::menu::RoomCardSides, sides)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, totalRoundText)
  ZELMORA_PROPERTY(QString, nameKey, NameKey)
  ZELMORA_PROPERTY(QString, infoKey, InfoKey)
  ZELMORA_PROPERTY(QString, picture, Picture)
  ZELMORA_PROPERTY(bool, goFish, GoFish)
  ZELMORA_PROPERTY(bool, ranked, Ranked)
  /// The rewards with their signs; empty for one that the room does not give.
  ZELMORA_PROPERTY(QString, coinReward, CoinReward)
  ZELMORA_PROPERTY(QString, chipReward, ChipReward)
  ZELMORA_PROPERTY(QString, xpReward, XpReward)
  ZELMORA_PROPERTY(QString, trophyReward, TrophyReward)
  ZELMORA_PROPERTY(bool, locked, Locked)
  ZELMORA_PROPERTY(QString, lockText, LockText)
  /// The card can be turned over for its description.
  ZELMORA_PROPERTY(bool, hasInfo, HasInfo)

 public:
  using CommonBehaviour::CommonBehaviour;

  void RefreshTableView(const TableViewData& data);
  /// Tests the lock again.
  void RefreshUserState();
  void ResetToFront() { _sides->ResetToFront(); }

  /// A `duration` of zero places the card at once.
  void SetDeckVisualState(const DeckVisualState& state, TweenTime duration, Ease ease);
  void ConfigureEnterButton(ui::CustomButton& button) const;
  /// Sends the play request, after the game's tutorial if the player has never seen it.
  void OnPlayClicked(core::SessionKind kind);

 private:
  void Init(session::InitDataStore& initData, session::Wallet& wallet, ui::IDialogManager& dialogManager,
            TutorialsContainer& tutorials);

  Injection _injection{this, &TableViewManager::Init};
  const session::InitDataStore* _initData = nullptr;
  const session::Wallet* _wallet = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  const TutorialsContainer* _tutorialsContainer = nullptr;
  records::RoomsDTO _room;
};

}  // namespace zelmora::menu
