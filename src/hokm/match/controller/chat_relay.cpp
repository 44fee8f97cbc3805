/*
 * Translates between chat commands on the bus and the signals the table's chat listens to.
 * Incoming commands become signals and analytics entries, while signals from the player become
 * commands signed with the local address. Sending shows nothing by itself: the player's own
 * message appears when the server relays it back and it arrives like anyone else's.
 */
#include "hokm/match/controller/chat_relay.h"

#include "hokm/match/controller/table_signals.h"
#include "localization/game_localization.h"
#include "platform/text/enum_name.h"

namespace zelmora::hokm {
namespace {

bool ShowsPhrases() {
  return localization::GameLocalization::CurrentLanguage() == localization::LanguageCode::Fa;
}

}  // namespace

ChatRelay::ChatRelay(HokmCommandBus& bus, PlayerAddress localAddress, session::AnalyticsManager& analytics)
    : _bus(bus), _localAddress(localAddress), _analytics(analytics) {
  // The last stage of the bus, so the model has already applied the command.
  bus.OnCommandCompiled.Subscribe(this, &ChatRelay::OnCommand);
  core::SignalManager::Get<OnMessageSentSignal>().AddListener(this, &ChatRelay::SendChatMessageToServer);
  core::SignalManager::Get<OnChatSenarioOptionsSelectedSignal>().AddListener(this,
                                                                             &ChatRelay::SendScenarioMessageToServer);
}

void ChatRelay::OnChat(const ChatCmd& cmd) {
  core::SignalManager::Get<OnChatReceivedSignal>().Dispatch(cmd.Sender, cmd.HokmMessageType, cmd.Message);
  _analytics.ShowChatMessage(EnumName(cmd.HokmMessageType));
}

void ChatRelay::OnSenarioOption(const SenarioOptionsCmd& cmd) {
  // In other languages the offer is dropped here, so the player never gets a phrase to choose.
  if (ShowsPhrases()) core::SignalManager::Get<OnChatSenarioOptionsReceivedSignal>().Dispatch(cmd);
}

void ChatRelay::OnSenarioAction(const SenarioActionCmd& cmd) {
  // Returns before the analytics call, so a phrase that is not shown is not counted either.
  if (!ShowsPhrases()) return;
  _analytics.ShowChatAction(cmd.Message.MessageKey);
  core::SignalManager::Get<OnChatSenarioActionReceivedSignal>().Dispatch(cmd);
}

void ChatRelay::SendChatMessageToServer(HokmMessageType type, const QString& message) {
  _bus.SendCommand(ChatCmd{.HokmMessageType = type, .Message = message, .Sender = _localAddress});
}

void ChatRelay::SendScenarioMessageToServer(const SenarioTagMessage& phrase) {
  _bus.SendCommand(SenarioActionCmd{.SenarioType = SenarioTypes::Chat, .Message = phrase, .Sender = _localAddress});
}

}  // namespace zelmora::hokm
