/*
 * Takes links from the device, strips the scheme and hands the rest to the subclass, which acts on
 * room invitations.
 */
#include "session/links/deep_link_manager.h"

#include "core/prefs/prefs.h"
#include "platform/device/device.h"

namespace zelmora::session {

void DeepLinkManager::Initialize() {
  ILinkSource& links = Device::Current().Links();
  // Dropping the old subscription first keeps a repeated call from handling each link twice.
  links.LinkReceived.Unsubscribe(this);
  links.LinkReceived.Subscribe(this, &DeepLinkManager::OnDeepLinkReceived);
  OnDeepLinkReceived(links.TakePendingLink());
}

void DeepLinkManager::OnDeepLinkReceived(const QString& link) {
  if (const QString data = link.section(u"//"_s, 1, 1); !data.isEmpty()) ActiveDeepLinkData(data);
}

void MainMenuDeepLinkManager::ActiveDeepLinkData(const QString& data) {
  constexpr qsizetype RoomCodeLength = 4;
  const QString code = data.section(u'?', 1, 1);
  if (data.section(u'?', 0, 0).toLower() != u"joinroom" || code.size() != RoomCodeLength) return;
  // Stored before the tab opens, so that the tab can find it.
  core::Prefs::DeepLinkRoomCode.Set(code);
  _showJoinTab();
}

}  // namespace zelmora::session
