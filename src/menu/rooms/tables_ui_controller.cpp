/*
 * Lays out the lobby's room cards in a row around the current index and slides between them.
 * SetTables builds the cards, and ShowTable derives their offset, scale and opacity from their
 * distance to that index, then updates the buttons. SlideDirection doubles as the busy flag: while
 * it is not 0, ShowTable animates, the buttons stay off and further slides are refused. The slide
 * timer clears it and lays the cards out once more.
 */
#include "menu/rooms/tables_ui_controller.h"

#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "platform/scene/templates.h"
#include "platform/tween/transform.h"

namespace zelmora::menu {
namespace {

constexpr double BoundaryScale = 0.9;
constexpr double CardSpacing = 20;
constexpr double BoundaryOutset = 100;
/// How much of a neighbouring card stays in sight at each side, in canvas units.
constexpr double NeighbourPeek = 46;

}  // namespace

void TablesUIController::Init(session::ISubCategoryViewData& pictures) {
  _pictures = &pictures;
  _nextButton->OnButtonClicked.Subscribe(this, &TablesUIController::LoadNextTable);
  _previousButton->OnButtonClicked.Subscribe(this, &TablesUIController::LoadPreviousTable);
  // The card is looked up at the click, so the subscription outlives a change of cards.
  // UpdateButtons deactivates this button when there is no current card.
  _enterButton->OnButtonClicked.Subscribe(this, [this] { CurrentTable()->OnPlayClicked(_sessionKind); });
  UpdateButtons();
}

void TablesUIController::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  CommonUIBehaviour::geometryChange(newGeometry, oldGeometry);
  // SideOffset depends on the width, so a resize needs a new layout; in mid-slide the cards set
  // off for their new places over a full SlideDuration.
  if (!_tables.empty()) ShowTable();
}

TableViewManager* TablesUIController::CurrentTable() const {
  return core::Extensions::HasIndex(_tables, CurrentIndex()) ? _tables[static_cast<std::size_t>(CurrentIndex())]
                                                             : nullptr;
}

bool TablesUIController::Covers(QPointF world) const {
  return Transform(_tablesParent).Contains(world);
}

void TablesUIController::SetTables(const std::vector<records::RoomsDTO>& rooms, int defaultIndex, int winTrophy,
                                   core::SessionKind kind) {
  // A timer left from the old cards would lay out the new ones and play the page sound. Since it
  // is also what ends a slide, the direction has to be reset by hand here.
  _slideTimer.Kill();
  SetSlideDirection(0);
  // The list is emptied before the first card is destroyed, so no code that runs meanwhile finds
  // an old pointer in it.
  for (auto* table : std::exchange(_tables, {})) table->Destroy();

  _sessionKind = kind;
  for (const auto& room : rooms) {
    _tables.push_back(Instantiate<TableViewManager>(u"RoomCard"_s, _tablesParent));
    _tables.back()->RefreshTableView(
        {.RoomVm = room, .TableImage = _pictures->PictureOf(room), .WinTrophyInLeague = winTrophy});
  }
  SetCount(static_cast<int>(_tables.size()));
  // With 5 rooms an index of 9 becomes 4; with none the upper bound is held at 0 to keep the range
  // valid.
  SetCurrentIndex(std::clamp(defaultIndex, 0, std::max(Count() - 1, 0)));
  ShowTable();
}

// Needs at least one card. For cards 300 wide in a view of 800 at scale 1, clearOfCurrent is 305,
// offScreen 500 and peeking 489, so the result is 489: the neighbour's inner edge lies at 489 -
// 135 = 354, which leaves 46 in sight. In a view of 400, peeking falls to 289 and 305 wins, which
// keeps CardSpacing between the cards.
double TablesUIController::SideOffset() const {
  const double cardWidth = _tables.front()->width();
  const double scale = _tablesParent->scale();
  const double clearOfCurrent = cardWidth * (1 + BoundaryScale) / 2 + CardSpacing;
  const double offScreen = std::max(width() / 2 / scale, clearOfCurrent) + BoundaryOutset;
  // A card grown into a tall screen's height brings its neighbours closer, so that a strip of them stays in sight.
  const double peeking = (width() / 2 - NeighbourPeek) / scale + cardWidth * BoundaryScale / 2;
  return std::max(clearOfCurrent, std::min(offScreen, peeking));
}

void TablesUIController::ShowTable() {
  const bool isSliding = SlideDirection() != 0;
  // The next room waits on the reading side: to the left in Persian.
  const double reading = localization::GameLocalization::IsRtl() ? -1 : 1;
  // The place is the signed distance from the current card: with index 2 of 5 it runs from -2 to
  // 2.
  for (int place = -CurrentIndex(); auto* table : _tables) {
    table->setZ(-std::abs(place));
    table->SetDeckVisualState({.Offset = {SideOffset() * place * reading, 0},
                               .Scale = place == 0 ? 1 : BoundaryScale,
                               .Opacity = std::abs(place) < 2 ? 1. : 0.,
                               .Interactable = place == 0 && !isSliding},
                              isSliding ? SlideDuration : 0ms, Ease::OutCubic);
    ++place;
  }
  UpdateButtons();
}

void TablesUIController::UpdateButtons() {
  const bool isSliding = SlideDirection() != 0;
  _nextButton->SetActive(Count() > 1);
  _previousButton->SetActive(Count() > 1);
  _nextButton->SetInteractable(!isSliding && CurrentIndex() < Count() - 1);
  _previousButton->SetInteractable(!isSliding && CurrentIndex() > 0);

  const auto* table = CurrentTable();
  if (table && !isSliding) {
    table->ConfigureEnterButton(*_enterButton);
  } else {
    _enterButton->SetActive(false);
  }
  // The index has already moved when a slide starts, so the description changes at once while the
  // enter button waits for the end.
  SetDescriptionKey(table && _sessionKind == core::SessionKind::SinglePlayer ? table->InfoKey() : QString());
}

void TablesUIController::SlideBy(int direction) {
  if (SlideDirection() != 0 || !core::Extensions::HasIndex(_tables, CurrentIndex() + direction)) return;
  // The direction must be set before ShowTable, which reads it to choose between a timed and an
  // instant layout.
  SetSlideDirection(direction);
  SetCurrentIndex(CurrentIndex() + direction);
  ShowTable();
  // The second layout has a zero duration: it fixes the cards in place, hides those that faded out
  // and turns the buttons back on.
  _slideTimer = DelayedCall(this, SlideDuration, [this] {
    SetSlideDirection(0);
    ShowTable();
    core::Audio::Play(core::AudioLibrarySounds::ChangePage);
  });
}

void TablesUIController::ResetCurrentTableView() {
  if (auto* table = CurrentTable()) table->ResetToFront();
}

void TablesUIController::RefreshUserState() {
  // The cards come first, because the enter button takes its state from the current card's lock.
  for (auto* table : _tables) table->RefreshUserState();
  UpdateButtons();
}

}  // namespace zelmora::menu
