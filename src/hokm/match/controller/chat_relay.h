#pragma once

#include "hokm/match/commands/hokm_command_bus.h"
#include "hokm/match/commands/hokm_command_handler.h"
#include "session/analytics/analytics_manager.h"

namespace zelmora::hokm {

/// Carries the chat between the room and the table's bubbles. Canned phrases exist only in Persian.
class ChatRelay final : public Owner, public IHokmCommandHandler {
 public:
  /// The bus must outlive the relay.
  ChatRelay(HokmCommandBus& bus, PlayerAddress localAddress, session::AnalyticsManager& analytics);

 private:
  void OnChat(const ChatCmd& cmd) override;
  void OnSenarioOption(const SenarioOptionsCmd& cmd) override;
  void OnSenarioAction(const SenarioActionCmd& cmd) override;
  void SendChatMessageToServer(HokmMessageType type, const QString& message);
  void SendScenarioMessageToServer(const SenarioTagMessage& phrase);

  HokmCommandBus& _bus;
  PlayerAddress _localAddress;
  session::AnalyticsManager& _analytics;
};

}  // namespace zelmora::hokm
