#pragma once

#include <functional>

#include "platform/async/owner.h"

namespace zelmora::session {

/// Receives the links that open the game or reach it while its scene is shown.
class DeepLinkManager : public Owner {
 public:
  /// Starts listening, and handles the link that the game was opened with unless that has been handled before.
  void Initialize();
  void OnDeepLinkReceived(const QString& link);

 protected:
  /// `data` is what follows the link's "//".
  virtual void ActiveDeepLinkData(const QString& data) = 0;
};
using IDeepLinkManager = DeepLinkManager;

/// Handles "kesharo://joinroom?CODE": stores the code for the join tab, which `showJoinTab` then opens.
class MainMenuDeepLinkManager final : public DeepLinkManager {
 public:
  /// The join tab's number on the play-with-friends page.
  static constexpr int JoinTab = 2;

  explicit MainMenuDeepLinkManager(std::function<void()> showJoinTab) : _showJoinTab(std::move(showJoinTab)) {}

 private:
  void ActiveDeepLinkData(const QString& data) override;

  std::function<void()> _showJoinTab;
};

}  // namespace zelmora::session
