/*
 * Fills a league row with its name, its trophy threshold and a background whose opacity marks the
 * current league.
 */
#pragma once

#include <QQuickItem>

#include "localization/numbers/number_texts.h"
#include "records/level.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// One row of the league list.
class LeagueItemView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, leagueNameText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, thresholdTrophyText)
  ZELMORA_REFERENCE(QQuickItem, backgroundImage)
  ZELMORA_PROPERTY(qreal, selectOpacity, SelectOpacity, 1)
  ZELMORA_PROPERTY(qreal, deselectOpacity, DeselectOpacity, 0)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  void Setup(const records::LevelDTO& league, bool isCurrentLeague) {
    // Both cases set the opacity, so a view filled again for another league loses its earlier
    // highlight. The defaults are 1 for the current league and 0 otherwise.
    _backgroundImage->setOpacity(isCurrentLeague ? SelectOpacity() : DeselectOpacity());
    _thresholdTrophyText->SetText(localization::GroupedNumber(league.from_amount));
    _leagueNameText->SetTextByKey(league.title);
  }
};

}  // namespace zelmora::ui
