#pragma once

#include "platform/async/owner.h"

namespace zelmora::gofish {

/// Stops what the table is showing. A step reads its token as it begins, and every token ends with the scene.
class PresentationTokens : public Owner {
 public:
  /// For all that moves cards: between hands, from the pile, and to a score.
  [[nodiscard]] CancellationToken SyncToken() const { return _sync.Token(); }

  /// Abandons the local player's pending choice, and gives the token for the next one.
  CancellationToken RenewWaitForRequestCardToken() { return _waitForRequestCard.Renew(SyncToken()); }
  /// Ends every presentation in flight, the local choice included.
  void CancelAll() { _sync.Renew(Token()); }

 private:
  CancellationSource _sync{Token()};
  CancellationSource _waitForRequestCard;
};

}  // namespace zelmora::gofish
