#pragma once

#include <QQuickItem>

#include "core/prefs/pref.h"
#include "records/notice.h"
#include "ui/dialogs/button_behaviour_view.h"

namespace zelmora::menu {

namespace news {
Q_NAMESPACE
QML_NAMED_ELEMENT(NewsType)

enum class NewsType { News, Inbox };
Q_ENUM_NS(NewsType)

}  // namespace news

using news::NewsType;

/// The ids of that list's items that have been shown.
[[nodiscard]] const core::IdListPref& SeenIds(NewsType type);

/// The day in the Solar Hijri calendar, as "1404/01/01".
[[nodiscard]] QString SolarHijriDate(DateTime moment);

/// One piece of news or one message; its template is `NewsEntry`.
class NewsItem : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, dateText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, bodyText)
  ZELMORA_REFERENCE(QQuickItem, exclamationMark)
  ZELMORA_REFERENCES(zelmora::ui::ButtonBehaviourView, buttonBehaviourViews)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  void Setup(const records::UsersInboxDto& data, NewsType type);
  /// Shows the badge if the item was never shown, and remembers that it now has been.
  void RefreshUI();

 private:
  int _id = 0;
  NewsType _type{};
};

}  // namespace zelmora::menu
