/*
 * Maps icon keys, celebration reasons and table keys to the names of drawings, through fixed
 * tables that are built on first use and then only read.
 */
#include "shop/celebrations/celebration_data.h"

#include <QHash>

namespace zelmora::shop::CelebrationData {

bool DoesIconExist(const QString& key) {
  // Asks the icon table itself, so a new entry there is enough to make its key count as existing.
  return !GetItemIcon(key).isEmpty();
}

QString GetItemIcon(const QString& key) {
  static const QHash<QString, QString> icons{{u"Coin"_s, u"common/coin"_s},
                                             {u"Chip"_s, u"common/chip"_s},
                                             {u"Trophy"_s, u"common/trophy"_s},
                                             {u"Xp"_s, u"common/xp"_s}};
  // QHash::value gives a default-built QString for an unknown key and, unlike operator[], adds
  // nothing to the table.
  return icons.value(key);
}

QString GetArtWork(records::CelebrationReasonType reason) {
  switch (reason) {
    using enum records::CelebrationReasonType;
    case LevelUp:
      return u"rewards/art_level"_s;
    case RankUp:
      return u"rewards/art_rank"_s;
    case CompletionTutorial:
      return u"rewards/art_tutorial"_s;
    case LiveOpsEvent:
      return u"rewards/art_event"_s;
  }
  // Reached only by a value outside the cases above. The switch has no default, so that compilers
  // can warn when a new reason is left out.
  return {};
}

QString GetGameRoom(const QString& key) {
  static const QHash<QString, QString> rooms{
      {u"table_0"_s, u"rooms/isfahan"_s},     {u"table_1"_s, u"rooms/shiraz"_s},
      {u"table_2"_s, u"rooms/tabriz"_s},      {u"table_3"_s, u"rooms/yazd"_s},
      {u"table_4"_s, u"rooms/tehran"_s},      {u"table_5"_s, u"rooms/kashan"_s},
      {u"table_6"_s, u"rooms/persepolis"_s},  {u"table_7"_s, u"rooms/teahouse"_s},
      {u"table_gofish"_s, u"rooms/harbour"_s}};
  return rooms.value(key);
}

}  // namespace zelmora::shop::CelebrationData
