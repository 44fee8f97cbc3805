#pragma once

#include <QQuickItem>

#include "core/region/region_detection.h"
#include "social/account/profile_restore_account_handler.h"
#include "social/account/sync_section_logic.h"

namespace zelmora::social {

/// The account's part of the profile: the two linking sections and the way to recovery.
class ProfileAccountHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::social::ProfileRestoreAccountHandler, profileRestoreAccountHandler)
  ZELMORA_REFERENCE(zelmora::social::SyncSection_View, emailSyncSection)
  ZELMORA_REFERENCE(zelmora::social::SyncSection_View, phoneSyncSection)

 public:
  void OnShow();

 Q_SIGNALS:
  /// Every section is set for this showing of the page, so the page takes its layout from them.
  void shown();

 private:
  void Init(Scope& scope, core::IRegionDetection& regionDetection);
  void OnDestroy() override;

  Injection _injection{this, &ProfileAccountHandler::Init};
  const core::IRegionDetection* _regionDetection = nullptr;
  std::unique_ptr<SyncSection_Logic> _logicEmail;
  std::unique_ptr<SyncSection_Logic> _logicPhone;
};

}  // namespace zelmora::social
