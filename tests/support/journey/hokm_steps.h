#pragma once

// The player's moves at the Hokm table, for every journey that plays there.

#include <string>

#include "support/journey/journey.h"

namespace zelmora::hokm {
class GameManager;
class Logic;
}  // namespace zelmora::hokm

namespace zelmora::test {

/// The match controller of the open Hokm table, and the model of its match. Each throws when there is none, so that a
/// missing table fails the test that reads it.
hokm::GameManager& HokmTable();
const hokm::Logic& HokmModel();

/// Finds a match in an online room and opens its table, without going through the lobby, whose locks do not apply. The
/// client must be in the menu. Ends as the table's intro begins.
void SitDownAt(Journey& journey, int roomId, bool asFriendlyMatch = false);

/// Lets time pass until the player may play a card and the hand lies still. Throws when that never happens.
void WaitForTurn(Journey& journey);

/// The player's hand from left to right, as "3C AC 5H".
std::string ShownHand(Journey& journey);
/// The view of a card in the player's hand, named as "5H". Throws when the hand does not hold it.
QQuickItem* CardInHand(Journey& journey, const std::string& name);

/// One tap on the corner that a fan leaves uncovered.
void TapCard(Journey& journey, const std::string& name);
/// Drags the card and lets it go over the middle of `target`.
void DragCard(Journey& journey, const std::string& name, const QString& target = u"PlayArea"_s);
/// Waits for the trump dialog to take taps, and chooses by `ETrumpSuit` code.
void ChooseTrump(Journey& journey, int trump);
/// Waits for the turn and plays the highest legal card: by two taps, or by a drag.
void PlayACard(Journey& journey, bool byDrag = false);

/// Chooses trumps and plays cards, by taps and drags in turn, until the server has ended the match.
void PlayMatch(Journey& journey);

/// Every card that the table holds or shows, the crown, the trump and the counts, and the same as the server has them.
/// The two are equal whenever the table is at rest.
std::string ShownTable(Journey& journey);
std::string ServerTable(Journey& journey);

}  // namespace zelmora::test
