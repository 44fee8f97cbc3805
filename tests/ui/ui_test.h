/*
 * Gives widget tests a stage with the window, texts, wallet and dialogs ready, and the means to
 * place items on its scene layer. Tests derive from it and either build a named template with Make
 * or write QML on the spot with Declare.
 */
#pragma once

#include "localization/game_localization.h"
#include "platform/scene/templates.h"
#include "session/analytics/analytics_manager.h"
#include "session/wallet/wallet.h"
#include "support/stage_test.h"
#include "support/test_installation.h"
#include "ui/avatars/avatar_factory.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::ui {

using localization::GameLocalization;
using localization::LanguageCode;

/// A stage with the run-wide services that the widgets use.
class UiTest : public test::StageTest {
 public:
  UiTest() : StageTest(false) {
    TakeOver();
    Services.Make<session::AvatarframeContainer>();
    Services.Make<AvatarFactory>();
    GameLocalization::SetLanguage(LanguageCode::En);
  }

  /// A template, on the scene's layer.
  template <class T = QQuickItem>
  T* Make(const QString& name, const QVariantMap& properties = {}) {
    return Instantiate<T>(name, Window.Layer(DrawOrder::Scene), properties);
  }

  /// An item declared on the spot.
  template <class T = QQuickItem>
  T* Declare(const QByteArray& qml) {
    // The imports are put in front here, so callers pass the bare item.
    QQmlComponent source(&Window.Engine());
    source.setData("import QtQuick\nimport Kesharo.Platform\nimport Kesharo.Ui\n" + qml, {});
    return Instantiate<T>(&source, Window.Layer(DrawOrder::Scene));
  }

  /// Shows a dialog and lets its animation end.
  void Show(ShowDialogRequest request) {
    Await(Dialogs.ShowDialog(std::move(request)));
    Advance(300ms);
  }

  // Members are built in this order and later ones need earlier ones: Services is a reference into
  // Window, and Wallet and Dialogs are made inside Services.
  test::TestInstallation Installation;
  GameLocalization Texts;
  Stage Window{Phone};
  Scope& Services = Window.AppScope();
  session::Wallet& Wallet = Services.Make<session::Wallet>();
  IDialogManager& Dialogs = Services.Make<DialogManager, IDialogManager>();

 protected:
  QString ScreenshotLanguage() override { return GameLocalization::CurrentIsoCode(); }
};

}  // namespace zelmora::ui
