#pragma once

// The three badges on the way to something unseen: on the settings button, on the news entry and on the inbox's tab.

#include <QQuickItem>

#include "core/behaviour/exclamation_mark_base.h"
#include "menu/news/news_overlay_page.h"

namespace zelmora::menu {

/// Looks again each time it comes into view.
class NewsExclamationMark : public core::ExclamationMark_Base {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ExclamationMark_Base::ExclamationMark_Base;

 private:
  void Init(session::InitDataStore& initData);
  void OnEnable() override { _exclamationMark->setVisible(_initData->IsThereAnyNewNews()); }

  Injection _injection{this, &NewsExclamationMark::Init};
  const session::InitDataStore* _initData = nullptr;
};

/// Looks once, and goes when a tab's badge is cleared.
class SettingExclamationMark : public core::ExclamationMark_Base {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ExclamationMark_Base::ExclamationMark_Base;

 private:
  void Init(session::InitDataStore& initData);

  Injection _injection{this, &SettingExclamationMark::Init};
};

/// Only the inbox's tab ever shows it, since the news are seen as the overlay opens.
class NewsTabExclamationMark : public core::ExclamationMark_Base {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::menu::NewsTabButton, newsTabButton)

 public:
  using ExclamationMark_Base::ExclamationMark_Base;

 private:
  void Init(session::InitDataStore& initData);
  void Clear();

  Injection _injection{this, &NewsTabExclamationMark::Init};
};

}  // namespace zelmora::menu
