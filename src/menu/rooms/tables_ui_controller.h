#pragma once

#include <vector>

#include <QQuickItem>

#include "menu/rooms/table_view_manager.h"
#include "session/catalogues/sub_category_view_data.h"

namespace zelmora::menu {

/// The carousel of the lobby's rooms: the current card in the middle, its neighbours at the edges, two arrows and the
/// button that enters the room. Its template is `RoomCarousel`.
class TablesUIController : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, tablesParent)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, enterButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, nextButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, previousButton)
  ZELMORA_PROPERTY(int, count, Count)
  ZELMORA_PROPERTY(int, currentIndex, CurrentIndex)
  /// 1 while it slides to the next room, -1 to the previous one, else 0.
  ZELMORA_PROPERTY(int, slideDirection, SlideDirection)
  /// The key of the description under a single-player room; empty for an online one.
  ZELMORA_PROPERTY(QString, descriptionKey, DescriptionKey)

 public:
  static constexpr auto SlideDuration = 280ms;

  using CommonUIBehaviour::CommonUIBehaviour;

  /// Replaces every card.
  void SetTables(const std::vector<records::RoomsDTO>& rooms, int defaultIndex, int winTrophy, core::SessionKind kind);
  void LoadNextTable() { SlideBy(1); }
  void LoadPreviousTable() { SlideBy(-1); }
  void ResetCurrentTableView();
  void RefreshUserState();
  /// Whether a point of the world lies among the cards.
  [[nodiscard]] bool Covers(QPointF world) const;

 private:
  void Init(session::ISubCategoryViewData& pictures);
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  [[nodiscard]] TableViewManager* CurrentTable() const;
  [[nodiscard]] double SideOffset() const;
  void SlideBy(int direction);
  void ShowTable();
  void UpdateButtons();

  Injection _injection{this, &TablesUIController::Init};
  const session::ISubCategoryViewData* _pictures = nullptr;
  std::vector<TableViewManager*> _tables;
  core::SessionKind _sessionKind{};
  Tween _slideTimer;
};

}  // namespace zelmora::menu
