/*
 * Looks signals up by their readable type name and holds the hub that the whole run shares.
 */
#include "core/signals/signal.h"

#include <boost/core/demangle.hpp>

namespace zelmora::core {

QString ABaseSignal::Hash() const {
  return QString::fromStdString(boost::core::demangle(typeid(*this).name())).replace(u"::"_s, u"."_s);
}

ABaseSignal* SignalHub::GetSignalByHash(const QString& hash) const {
  // A signal is found only once `Get` or `Bind` has created it; an unknown hash gives null.
  for (const auto& [type, signal] : _signals) {
    if (signal->Hash() == hash) return signal.get();
  }
  return nullptr;
}

void SignalHub::ResetCallbacks() {
  for (const auto& [type, signal] : _signals) signal->ResetCallbacks();
}

SignalHub& SignalManager::Hub() {
  static SignalHub hub;
  return hub;
}

}  // namespace zelmora::core
