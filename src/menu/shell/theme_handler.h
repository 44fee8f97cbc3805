#pragma once

#include <QQuickItem>

#include "core/behaviour/common_ui_behaviour.h"
#include "session/store/init_data_store.h"

namespace zelmora::menu {

/// Tells which season the server has dressed the menu for.
class ThemeHandler {
 public:
  void Init(session::InitDataStore& initData) { _initData = &initData; }

  [[nodiscard]] records::AppTheme GetCurrentTheme() const {
    const auto& config = _initData->GameInitData()->Config;
    return config ? config->config_data.AppTheme : records::AppTheme::None;
  }

 private:
  const session::InitDataStore* _initData = nullptr;
};

/// A decoration that shows only under one theme.
class ThemeObject : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  /// The name of an `AppTheme`.
  ZELMORA_PROPERTY(QString, activeOnTheme, ActiveOnTheme)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

 private:
  void Init(ThemeHandler& themes) { setVisible(EnumName(themes.GetCurrentTheme()) == ActiveOnTheme()); }

  Injection _injection{this, &ThemeObject::Init};
};

}  // namespace zelmora::menu
