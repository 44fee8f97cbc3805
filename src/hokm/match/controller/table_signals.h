#pragma once

#include <QString>

#include "core/signals/signal.h"
#include "hokm/match/commands/hokm_commands.h"

namespace zelmora::hokm {

// What the player does at the table, for the match controller to send.

/// The participant index of the hand's owner, and the card.
struct OnCardPlayedSignal : core::ASignal<int, HokmCardData> {};
struct OnTrumpSelectedSignal : core::ASignal<ETrumpSuit> {};
struct OnMessageSentSignal : core::ASignal<HokmMessageType, QString> {};
struct OnChatSenarioOptionsSelectedSignal : core::ASignal<SenarioTagMessage> {};

// What the room says in the chat, for the table to show.

struct OnChatReceivedSignal : core::ASignal<PlayerAddress, HokmMessageType, QString> {};
struct OnChatSenarioOptionsReceivedSignal : core::ASignal<SenarioOptionsCmd> {};
struct OnChatSenarioActionReceivedSignal : core::ASignal<SenarioActionCmd> {};

}  // namespace zelmora::hokm
