/*
 * Describes one report from the tutorial dialog, made up of the page the player was on, the action
 * taken there and the app version, with each type registered for JSON right after its definition.
 */
#pragma once

#include <QString>

#include "platform/json/describe.h"

namespace zelmora::records {

enum class TutorialDialogPageStep {
  Closed = 0,
  Enter = 1,
  TeamStructure = 2,
  CardOrder = 3,
  TurnFlow = 4,
  BoardOrder = 5,
  TrumpCard = 6,
  Dealer = 7,
  WinCondition = 8,
  EnterTheGame = 9,
};
ZELMORA_ENUM(TutorialDialogPageStep, Closed, Enter, TeamStructure, CardOrder, TurnFlow, BoardOrder, TrumpCard, Dealer,
             WinCondition, EnterTheGame);

enum class TutorialAction { Next = 0, Back = 1, Close = 2, Finish = 3, Start = 4 };
ZELMORA_ENUM(TutorialAction, Next, Back, Close, Finish, Start);

/// What the player did on a page of the tutorial dialog.
struct TutorialDialogStepData {
  QString AppVersion;
  // Value-initialized to 0, which is `Next`, so a report that leaves it unset reads as a step
  // forward.
  TutorialAction Action{};
  TutorialDialogPageStep Step{};
};
ZELMORA_RECORD(TutorialDialogStepData, AppVersion, Action, Step);

}  // namespace zelmora::records
