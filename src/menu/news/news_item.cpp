#include "menu/news/news_item.h"

#include <QCalendar>
#include <QDateTime>

#include "core/prefs/prefs.h"

namespace zelmora::menu {

const core::IdListPref& SeenIds(NewsType type) {
  return type == NewsType::Inbox ? core::Prefs::SeenInboxIDs : core::Prefs::SeenNewsIDs;
}

QString SolarHijriDate(DateTime moment) {
  const auto date = QCalendar(QCalendar::System::Jalali).partsFromDate(moment.ToQDateTime().date());
  // A notice without a date lies before the calendar's first year.
  return date.year < 1 ? QString() : Format(u"{0:D4}/{1:D2}/{2:D2}", date.year, date.month, date.day);
}

void NewsItem::Setup(const records::UsersInboxDto& data, NewsType type) {
  _id = data.id;
  _type = type;
  // A notice's own words are no keys, and so stand for themselves.
  _titleText->SetTextByKey(data.title);
  _bodyText->SetTextByKey(data.message);
  _dateText->SetText(SolarHijriDate(data.created_at));
  for (std::size_t slot = 0; auto* view : _buttonBehaviourViews) {
    view->Setup(slot < data.buttonsCasted.size() ? std::optional(data.buttonsCasted[slot]) : std::nullopt);
    ++slot;
  }
  RefreshUI();
}

void NewsItem::RefreshUI() {
  _exclamationMark->setVisible(!SeenIds(_type).Contains(_id));
  SeenIds(_type).Add(_id);
}

}  // namespace zelmora::menu
