/*
 * Sets the table up for a match and passes the opening of each hand on to the views that show it.
 * Init stores the services and the data brought from the main menu, and Initialize then readies
 * the deck, the dealer and the score board before any card is handed out. Deals run through the
 * board's dealer, while the crown, the choice of trump and its announcement go to the trump phase.
 * Events carry a player address, which is turned into a seat that may be missing.
 */
#include "hokm/table/scene/ui_controller.h"

#include "core/log/game_log.h"
#include "session/store/catalog_handler.h"
#include "table/dialogs/leave_on_back.h"

// The set-up of the table, and the opening of a hand.
namespace zelmora::hokm {

void UIController::Init(TableDialogs& dialogs, core::SceneManager& scenes, session::InitDataStore& initData,
                        Seats& seats, ui::ITouchBlock& touchBlock) {
  _dialogs = &dialogs;
  _initData = &initData;
  _playerControllers = &seats;
  _touchBlock = &touchBlock;
  // Without data from the main menu a default-made one stands in, so the later reads of the room
  // need no check for its absence.
  _match = scenes.SceneChangeDataContainer().MainMenuToGameSceneData.value_or(core::MainMenuToGameSceneData{});
  table::LeaveOnBackKey(
      *this, *_quitButton, dialogs.Manager(), [this] { QuitButtonClicked(); },
      [this] { return TakeDownWhatLiesOpen(); });
}

void UIController::Awake() {
  _quitButton->OnButtonClicked.Subscribe(this, &UIController::QuitButtonClicked);
  _scoreboard->SetScores(_handScores);
}

// Null when no seat holds the address, so callers have to test the result.
PlayerController* UIController::GetPlayerController(PlayerAddress address) const {
  return SeatAt(*_playerControllers, address);
}

records::MatchConfig UIController::RoomConfig() const {
  return _match.SelectedRoomDto.other_settings_object.value_or(records::MatchConfig{});
}

// A pack forced by the room wins over the player's own. Otherwise the equipped card id is looked
// up among the packages of type card, since a package of another type may carry the same id. The
// result is empty when catalogue, user, package or its view object is missing.
QString UIController::GetCardPackId() const {
  if (QString forced = RoomConfig().ForceCardPackId; !forced.isEmpty()) return forced;
  const auto catalog = session::CatalogHandler::CurrentCatalog();
  const auto user = _initData->User();
  if (!catalog || !user) return {};
  for (const records::PackageDto& package : catalog->notCoinPackages) {
    if (package.type == records::PackageTypes::card && package.id == user->EquiptedItems.card) {
      return package.view_object ? package.view_object->icon : QString();
    }
  }
  return {};
}

// The empty result travels down to the seat, which then highlights the player and stops the timer
// instead of running one.
std::optional<TweenTime> UIController::ShownTimeout(std::chrono::milliseconds timeout) const {
  if (_match.SelectedRoomDto.matchCategoryType == records::MatchCategoryType::SinglePLayer) return std::nullopt;
  return timeout;
}

void UIController::InitSceneAnimator(const QString& tableId, bool immediate) {
  _sceneAnimator->InitSceneAnimator(tableId, immediate);
}

void UIController::Initialize(PlayerAddress localPlayerAddress) {
  _board->InitDeck(GetCardPackId());
  _board->InitCardDealer();
  // The address has to be set before InitScoreboard, which reads the team index from it to decide
  // whose score stands on which side.
  _localPlayerAddress = localPlayerAddress;
  _handsScored = 0;
  InitScoreboard();
}

void UIController::SetupPlayer(int position, const records::MatchParticipant& participant, PlayerAddress address,
                               bool isFriend) {
  _playerControllers->at(static_cast<std::size_t>(position))->Init(address, participant, isFriend);
}

void UIController::StartChoosingTrumpCallerAnimation() {
  _board->Dealer().PlayChooseTrumpCallerAnimation();
}

Task<> UIController::HandleTrumpCallerState(TrumpCallerCmd command) {
  return _trumpPhase->HandleTrumpCallerState(command.Caller);
}

Task<> UIController::PlayInitialDealAnimation() {
  return _board->Dealer().PlayInitialDealAnimation();
}

Task<> UIController::PlaySecondDealAnimation() {
  LocalSeat().Deck()->HideDeck(false);
  return _board->Dealer().PlaySecondDealAnimation();
}

// Cards for an address without a seat are logged and skipped, and the remaining players still get
// theirs.
void UIController::AddCardsToPlayers(const Deal& cards) {
  for (const auto& [address, dealt] : cards) {
    if (PlayerController* seat = GetPlayerController(address)) {
      seat->Deck()->AddCards(_board->GetCards(dealt));
    } else {
      qCWarning(core::GameLog, "PlayerController not found!");
    }
  }
}

Task<> UIController::HandleTrumpSelecting(std::chrono::milliseconds timeout) {
  return _trumpPhase->HandleTrumpSelecting(RoomConfig(), ShownTimeout(timeout));
}

void UIController::ShowSelectedTrump(ETrumpSuit suit) {
  _trumpPhase->ShowSelectedTrump(suit);
}

Task<> UIController::WaitForTrumpAnnouncement() {
  return _trumpPhase->WaitForTrumpAnnouncement();
}

}  // namespace zelmora::hokm
