/*
 * Fills the support dialog and carries out its actions. The identity line and the Telegram
 * section's visibility are settled once, at injection, from the sign-in data and the detected
 * region, while mail and channel addresses are read from the settings at each press. Injection
 * must come first, since the mail and the wipe use the pointers it stores.
 */
#include "menu/dialogs/support_dialog.h"

#include <QCoreApplication>

#include "backend/login/user_info_handler.h"
#include "core/config/settings.h"
#include "core/prefs/prefs.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "menu/dialogs/send_mail.h"
#include "platform/device/device.h"

namespace zelmora::menu {
namespace {

constexpr auto IdentityKey = "Dialog/Support/Identity"_L1;
/// Between Persian digits a full stop reads as one more zero, so the version takes the Persian decimal mark there.
constexpr QChar PersianDecimalMark = u'\u066B';

QString VersionText() {
  QString version = QCoreApplication::applicationVersion();
  // Each dot in the local copy is replaced, so "1.4.2" gets the mark twice; the mail's subject
  // reads the version itself and keeps its dots.
  return localization::GameLocalization::IsRtl() ? version.replace(u'.', PersianDecimalMark) : version;
}

}  // namespace

void SupportDialog::Init(session::InitDataStore& initData, ui::IDialogManager& dialogManager,
                         core::IRegionDetection& regionDetection) {
  _initData = &initData;
  _dialogManager = &dialogManager;
  _regionDetection = &regionDetection;
  _telegramSection->setVisible(!regionDetection.IsInParadise());
  SetIdentity(localization::GameLocalization::Translate(IdentityKey, VersionText(), initData.User()->user_id));
}

void SupportDialog::SendEmail() {
  const auto user = _initData->User();
  const auto& settings = core::Settings::Current();
  const auto& device = Device::Current().Info();
  // The parts stand in the subject in this order, joined by hyphens: a nameless player with id 17
  // begins it with "Not Set-17-".
  const QStringList subject{user->name.isEmpty() ? u"Not Set"_s : user->name,
                            user->user_id,
                            u"Kesharo"_s,
                            EnumName(settings.marketType),
                            QCoreApplication::applicationVersion(),
                            device.Model,
                            device.OperatingSystem};
  SendMailCrossPlatform::SendEmail(
      _regionDetection->IsInParadise() ? settings.paradiseSupportEmail : settings.supportEmail, subject.join(u'-'),
      localization::GameLocalization::Translate(localization::LocalizationKeys::Dialog_Support::PreGeneratedEmail));
}

void SupportDialog::OpenTelegram() {
  Device::Current().Urls().Open(core::Settings::Current().supportChannelUrl);
}

void SupportDialog::CheckClearDataCounterClicked() {
  // The counter starts at 10, so nine presses return here and the tenth, which brings it to 0,
  // wipes. It is not set back between presses, however far apart they are.
  if (--_clearDataCounter > 0) return;
  core::Prefs::DeleteAll();
  backend::UserInfoHandler::Instance().Clear();
  _dialogManager->ShowDialog(ui::DialogType::CloseGame);
}

}  // namespace zelmora::menu
