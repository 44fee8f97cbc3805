/*
 * Shows on each tab button whether its tab is the open one. TabButton compares the open number
 * with its own and passes the result to the TabButtonView among its children, which switches
 * section, title size and colour.
 */
#include "ui/pages/tab_button.h"

#include "localization/game_localization.h"
#include "platform/tween/transform.h"

namespace zelmora::ui {
namespace {
constexpr double InactiveTitleShare = 0.7;
}  // namespace

void TabButtonView::Active(bool isActive, int selectedTabNumber, int currentTabNumber) {
  // Right-to-left mirrors the row: with tab 2 open, button 0 has it on its right, but on its left
  // in a right-to-left language.
  const bool selectedIsRight = (selectedTabNumber > currentTabNumber) != localization::GameLocalization::IsRtl();
  SetSelected(isActive);
  _activeSection->setVisible(isActive);
  _deactiveSectionRight->setVisible(!isActive && selectedIsRight);
  _deactiveSectionLeft->setVisible(!isActive && !selectedIsRight);

  // The template's size is remembered once, before it is first changed. Scaling the current size
  // instead would shrink the title at every call; this way 40 becomes 28 when unselected and 40
  // again when selected.
  if (!_originalFontSize) _originalFontSize = _titleText->property("size").toInt();
  _titleText->setProperty("size", qRound(*_originalFontSize * (isActive ? 1 : InactiveTitleShare)));
  _titleText->SetColor(isActive ? ActiveColor() : DeactiveColor());
}

void TabButton::Init(IPagesManager& pagesManager) {
  _pagesManager = &pagesManager;
  OnButtonClicked.Subscribe(this, &TabButton::ButtonClicked);
}

void TabButton::Active(int tabNumber) {
  const bool isActive = tabNumber == Number();
  if (auto* view = GetCachedComponentInChildren<TabButtonView>()) view->Active(isActive, tabNumber, Number());
  // In a row the order of the siblings is their place.
  if (isActive && !parentItem()->inherits("QQuickBasePositioner")) Transform(this).BringToFront();
}

}  // namespace zelmora::ui
