#pragma once

#include <any>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/json/describe.h"

namespace zelmora::ui {

namespace pages {
Q_NAMESPACE
QML_NAMED_ELEMENT(Pages)

/// The three main pages of the menu.
enum class PageType { Shop, Home, PlayWithFriends };
Q_ENUM_NS(PageType)
ZELMORA_ENUM(PageType, Shop, Home, PlayWithFriends);

}  // namespace pages

namespace overlays {
Q_NAMESPACE
QML_NAMED_ELEMENT(Overlays)

/// The pages that open over the main ones.
enum class OverlayPageType {
  WheelOfFortune,
  Profile,
  XP,
  League,
  FreeCoin,
  News,
  LeagueLeaderBoard,
  ChestReward,
  DailyReward,
  LocalLeaderBoard,
  SubCategory
};
Q_ENUM_NS(OverlayPageType)
ZELMORA_ENUM(OverlayPageType, WheelOfFortune, Profile, XP, League, FreeCoin, News, LeagueLeaderBoard, ChestReward,
             DailyReward, LocalLeaderBoard, SubCategory);

}  // namespace overlays

using overlays::OverlayPageType;
using pages::PageType;

/// A page's own record of arguments, held by value; usually empty.
using IPageData = std::any;

}  // namespace zelmora::ui
