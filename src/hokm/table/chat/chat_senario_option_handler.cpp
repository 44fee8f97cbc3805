/*
 * Hands the phrases of an offer to a fixed set of bubbles, one every 100 ms, and takes them back
 * at a touch outside. The cancellation source ties the two together: hiding the offer also stops a
 * layout that is still under way.
 */
#include "hokm/table/chat/chat_senario_option_handler.h"

#include <algorithm>

#include "hokm/table/chat/chat_rules.h"
#include "platform/async/wait.h"

namespace zelmora::hokm {
namespace {

constexpr auto PhraseInterval = 100ms;

}  // namespace

void ChatSenarioOptionHandler::Awake() {
  core::SignalManager::Get<OnChatSenarioOptionsReceivedSignal>().AddListener(
      this, &ChatSenarioOptionHandler::ShowSenarioOptions);
  Pointer::Instance().WentDown.Subscribe(this, &ChatSenarioOptionHandler::DismissOnTouchOutside);
}

Task<> ChatSenarioOptionHandler::ShowSenarioOptions(SenarioOptionsCmd offer) {
  if (!ShowsChatTexts()) co_return;
  const CancellationToken overtaken = _layingOut.Renew(Token());
  // The shorter list sets the limit: five phrases and three bubbles show the first three, at 0,
  // 100 and 200 ms.
  for (qsizetype index = 0; index < std::ssize(offer.MessageOptions) && index < _senarioOptionBubbles.size(); ++index) {
    _senarioOptionBubbles.at(index)->Show(offer.MessageOptions[index]);
    co_await Delay(PhraseInterval, overtaken);
  }
}

void ChatSenarioOptionHandler::HideSenarioOptions() {
  // Cancelling comes first, so that the loop opens no further bubble after these have closed.
  _layingOut.Cancel();
  for (ChatSenarioOptionBubble* bubble : std::as_const(_senarioOptionBubbles)) bubble->Close();
}

void ChatSenarioOptionHandler::DismissOnTouchOutside(const PointerEvent& touch) {
  const bool isOffering = std::ranges::any_of(_senarioOptionBubbles, &Component::IsActive);
  // A touch on a bubble is left alone, since it may be the tap that picks the phrase.
  if (isOffering && !touch.Find<ChatSenarioOptionBubble>()) HideSenarioOptions();
}

}  // namespace zelmora::hokm
