#include "core/prefs/prefs.h"
#include "menu/play/recover_room_dialog.h"
#include "menu_journey.h"
#include "platform/particles/particles.h"
#include "support/journey/frames.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::test {
namespace {

class MenuScreens : public MenuJourney, public testing::WithParamInterface<Tongue> {
 protected:
  MenuScreens() { Speak(GetParam()); }

  void Look(const QString& name) {
    Advance(700ms);
    ScreenshotEveryShape(u"menu_"_s + name);
  }

  /// On every shape, a tall phone's too and those between a phone and a tall phone, the card takes the height there
  /// is: no bare band between the level bar and its arch, nor between the play button and the footer. The neighbours
  /// still peek in at the sides.
  void ExpectTheCardToFillTheHeight(const QString& room, const QStringList& neighbours) {
    std::vector<QSize> sizes{QSize(540, 1030), QSize(540, 1110), QSize(540, 1190)};
    for (const auto& [size, suffix] : Shapes) sizes.push_back(size);
    for (const QSize size : sizes) {
      Resize(size);
      Advance(100ms);
      const auto where = " on " + std::to_string(size.width()) + " x " + std::to_string(size.height());
      const QRectF card = DrawnRect(Find(room));
      const double above = card.top() - PointOf(Find(u"XpBar"_s), {0.5, 1}).y();
      const double below = PointOf(Find(u"Footer"_s), {0.5, 0}).y() - DrawnRect(Find(u"Carousel/Enter"_s)).bottom();
      EXPECT_GE(above, 0) << where;
      EXPECT_LT(above, 50) << where;
      EXPECT_GE(below, 0) << where;
      EXPECT_LT(below, 60) << where;
      for (const QString& neighbour : neighbours) {
        const QRectF drawn = DrawnRect(Find(neighbour)) & QRectF({0, 0}, QSizeF(size));
        EXPECT_GT(drawn.width(), 20) << neighbour.toStdString() << where;
      }
    }
    Resize(Phone);
  }

  /// Someone else than the new player of the other pictures, with her own id, well into the levels.
  void PlayAsShahrzad() {
    PlayOnOwnPhone("00000000-0000-4000-8000-00000000d5a1");
    Player().Segments.clear();
    Player().Name = GetParam() == Tongue::English ? "Shahrzad" : "شهرزاد";
    Player().Equipped.Avatar = Server().Accounts().FaceFor(Player().Name);
    Player().OwnedItems.insert(Player().Equipped.Avatar);
    Player().Xp = 410;
    Player().Trophy = 640;
    Player().Coins = 128'500;
  }
};

TEST_P(MenuScreens, TheLobby) {
  StartAtHome(*this);
  Look(u"home"_s);
  // The gift beside the bar shows what the next level brings.
  Tap(u"NextLevelGift"_s);
  EXPECT_EQ(TextOf(u"NextLevelGift/Prizes"_s), u"+100"_s);
  Look(u"home_next_level"_s);
  // Open, they cover none of the buttons around the bar.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const QRectF prizes = DrawnRect(Find(u"NextLevelGift/Prizes"_s));
    EXPECT_FALSE(prizes.isEmpty());
    QList<QQuickItem*> buttons = Find(u"Shortcuts"_s)->childItems();
    buttons.push_back(Find(u"XpBar/Trophies"_s));
    buttons.push_back(Find(u"ProfileButton"_s));
    for (QQuickItem* button : buttons) {
      if (!button->isVisible()) continue;
      EXPECT_FALSE(prizes.intersects(DrawnRect(button)))
          << button->objectName().toStdString() << " on " << size.width() << " x " << size.height();
    }
  }
  Resize(Phone);
  // The prizes fade away by themselves before the rooms are shot.
  Advance(2500ms);
  BrowseToRoom(*this, SinglePlayerRoom);
  // Here a description stands between the card and the play button.
  ExpectTheCardToFillTheHeight(u"Room8"_s, {});
  Look(u"rooms_single"_s);
  BrowseToRoom(*this, 2);
  // The next room peeks in on the reading side, and the dots run the same way.
  const auto centre = [this](const QString& room) { return DrawnRect(Find(room)).center().x(); };
  EXPECT_EQ(centre(u"Room3"_s) > centre(u"Room2"_s), GetParam() == Tongue::English);
  ExpectTheCardToFillTheHeight(u"Room2"_s, {u"Room1"_s, u"Room3"_s});
  Look(u"rooms"_s);
  Tap(u"Room2/Info"_s);
  Look(u"room_info"_s);
  BrowseToRoom(*this, 4);
  Look(u"room_locked"_s);
  // Bots come slowly enough for the sparks of one to die down before the next sits.
  Server().Matchmaking().BotInterval = 3s;
  PressEnter(*this, FirstRoom);
  Advance(6300ms);
  EXPECT_TRUE(IsShown(u"MatchMaking/Versus"_s));
  // Shot when the sparks of the last seat to fill have died down.
  const auto sparkling = [this] {
    auto* dialog = Find(u"MatchMaking"_s);
    return dialog != nullptr && std::ranges::any_of(dialog->findChildren<platform::Particles*>(),
                                                    [](const auto* sparks) { return sparks->Count() > 0; });
  };
  for (int frame = 0; frame < 40 && sparkling(); ++frame) Advance(50ms);
  EXPECT_FALSE(sparkling());
  EXPECT_TRUE(IsShown(u"MatchMaking/Versus"_s));
  // The players found are spelled as on the friends' screens: on the English screen, in Latin letters.
  if (GetParam() == Tongue::English) {
    EXPECT_FALSE(TextOf(u"MatchMaking"_s).contains(QRegularExpression(u"[\u0600-\u06FF]"_s)))
        << TextOf(u"MatchMaking"_s).toStdString();
  }
  ScreenshotEveryShape(u"menu_matchmaking"_s);
}

TEST_P(MenuScreens, ALongRowOfNextLevelPrizesStaysBetweenTheStarAndTheGift) {
  // Her next level, the fifth, is the one that brings more than coins; the new player's second brings coins alone.
  PlayAsShahrzad();
  Server().Content()["XpLevels"].at(4).at("prize_meta") = standin::ParseStrictly(
      R"([{"Type": 1, "Data": "250"}, {"Type": 6, "Data": "20"}, {"Type": 4, "Data": "avatar_9"}])");
  StartAtHome(*this);
  Tap(u"NextLevelGift"_s);
  Advance(700ms);
  ScreenshotEveryShape(u"menu_home_next_prizes"_s);
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const QRectF prizes = DrawnRect(Find(u"NextLevelGift/Prizes"_s));
    const QRectF star = DrawnRect(Find(u"XpBar/Level"_s));
    const QRectF gift = DrawnRect(Find(u"NextLevelGift"_s));
    const auto where = " on " + std::to_string(size.width()) + " x " + std::to_string(size.height());
    EXPECT_FALSE(prizes.intersects(star)) << where;
    // The panel's point reaches into the box, so of the box only the side is checked: the star's.
    EXPECT_EQ(prizes.center().x() < gift.center().x(), GetParam() == Tongue::English) << where;
    // The pictures span the panel: a prize without an amount leaves no empty stretch at its far end.
    QRectF pictures;
    for (auto* picture : Find(u"NextLevelGift/Prizes"_s)->findChildren<ui::CustomImage*>()) {
      if (picture->isVisible()) pictures |= DrawnRect(picture);
    }
    EXPECT_LT(prizes.width() - pictures.width(), prizes.width() * 0.12) << where;
  }
}

TEST_P(MenuScreens, OnANotchedPhoneTheHeaderKeepsClearOfTheNotchAndItsGroundReachesTheTop) {
  StartAtHome(*this);
  // The safe area is fitted again when the screen changes its size.
  Device().Display().SetSafeAreaInsets({0, 0.04, 0, 0});
  Resize(TallPhone);
  const auto top = [this](const QString& name) { return PointOf(Find(name), {0, 0}).y(); };
  EXPECT_NEAR(top(u"HeaderGround"_s), 0, 1);
  EXPECT_GE(top(u"ProfileButton"_s), TallPhone.height() * 0.04);
  Look(u"home_notch"_s);
}

TEST_P(MenuScreens, TheFootersLineSlidesToTheChosenTabOnEveryShape) {
  StartAtHome(*this);
  const auto under = [this](const QString& tab) {
    return std::abs(PointOf(Find(u"HomeLine"_s)).x() - PointOf(Find(tab)).x()) < 1;
  };
  EXPECT_TRUE(under(u"HomeTab"_s));
  Tap(u"FriendsTab"_s);
  Advance(100ms);
  EXPECT_FALSE(under(u"FriendsTab"_s)) << "it slides";
  Advance(400ms);
  EXPECT_TRUE(under(u"FriendsTab"_s));
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    EXPECT_TRUE(under(u"FriendsTab"_s)) << size.width() << " x " << size.height();
  }
  Resize(Phone);
}

TEST_P(MenuScreens, GoFishIsAwaitedWithoutTeams) {
  StartAtHome(*this);
  BrowseToRoom(*this, GoFishRoom);
  PressEnter(*this, GoFishRoom);
  WaitFor(u"MatchMaking"_s);
  Advance(1500ms);
  EXPECT_FALSE(IsShown(u"MatchMaking/Versus"_s));
  Look(u"matchmaking_gofish"_s);
}

// Once the search closes, the wait's card is whole before its words come onto it: the room's ribbon beneath is never
// read through the card together with them.
TEST_P(MenuScreens, TheWaitForTheTableReadsOnAWholeCard) {
  for (const QSize shape : {Phone, TallPhone}) {
    const std::string where = shape == Phone ? "On a phone" : "On a tall phone";
    IsRunning() ? RestartToMenu() : StartToMenu();
    Resize(shape);
    DismissPrompts(*this);
    PressEnter(*this, FirstRoom);
    WaitFor(u"MatchMaking"_s);
    int worded = 0;
    const auto look = [&](const QImage& /*frame*/, int number) {
      const QQuickItem* card = Find(u"TouchBlockCard"_s);
      const auto* words = card ? card->parentItem()->findChild<ui::CustomText*>() : nullptr;
      if (!words || !words->isVisible() || words->DisplayText().isEmpty() || DrawnOpacity(words) == 0) return;
      ++worded;
      EXPECT_EQ(DrawnOpacity(card), 1) << where << ", frame " << number
                                       << " shows the wait's words on a card that lets the room's ribbon through.";
    };
    ASSERT_TRUE(WatchFrames(*this, [&] { return IsShown(u"SceneCover"_s); }, look, 40s));
    EXPECT_GT(worded, 3) << where;
    WaitForScene(core::Scenes::Game);
  }
  Resize(Phone);
}

TEST_P(MenuScreens, TheNewYearOnEveryShapeOfScreen) {
  Server().Content()["Config"].at("data").at("AppTheme") = 1;
  PlayAsShahrzad();
  StartAtHome(*this);
  EXPECT_TRUE(IsShown(u"Noruz"_s));
  Tap(u"Carousel/Next"_s);
  Look(u"noruz"_s);
}

TEST_P(MenuScreens, TheOverlaysAndDialogs) {
  // Just at the second level, whose prize waits for her.
  Player().Xp = 50;
  AwardLevelPrize(2, 100);
  StartAtHome(*this);
  EXPECT_FALSE(IsShown(u"Noruz"_s));
  Tap(u"HeaderSettingsButton"_s);
  Look(u"burger"_s);
  // Its music switch and the settings' own one share the stored flag.
  Tap(u"SettingsMenu/MusicSwitch"_s);
  EXPECT_TRUE(core::Prefs::IsMusicMute.Get());
  Tap(u"SettingsMenu/Settings"_s);
  EXPECT_FALSE(WaitFor(u"Setting/Music"_s)->property("checked").toBool());
  Tap(u"CloseMark"_s);
  Tap(u"HeaderSettingsButton"_s);
  EXPECT_FALSE(Find(u"SettingsMenu/MusicSwitch"_s)->property("on").toBool());
  Tap(u"SettingsMenu/MusicSwitch"_s);
  EXPECT_FALSE(core::Prefs::IsMusicMute.Get());
  Tap(u"SettingsMenu/News"_s);
  Look(u"news"_s);
  EXPECT_EQ(TextOf(u"NewsOverlay/Title"_s), Translate(u"Scene/Menu/News"_s));
  // The list keeps the server's order, which is newest first, as a news list is read.
  auto dates = FindAll(u"NewsEntry/Date"_s);
  std::ranges::sort(dates, {}, [&](QQuickItem* date) { return DrawnRect(date).top(); });
  ASSERT_GE(dates.size(), 2u);
  for (std::size_t below = 1; below < dates.size(); ++below)
    EXPECT_GT(TextOf(dates[below - 1]), TextOf(dates[below])) << "entry " << below;
  Tap(u"InboxTab"_s);
  EXPECT_EQ(TextOf(u"NewsOverlay/Title"_s), Translate(u"Page/News/Inbox"_s));
  Look(u"inbox"_s);
  Tap(u"CloseOverlay"_s);
  for (const QString& entry : {u"Settings"_s, u"Support"_s}) {
    OpenFromSettingsMenu(entry);
    Look(entry.toLower());
    if (entry == u"Settings"_s) {
      // A state's switch reads from off to on in the page's direction, its lit knob under the chosen position; the
      // languages' switch names two choices and keeps English to the left in both.
      const auto xOf = [&](const QString& part) { return DrawnRect(Find(part)).center().x(); };
      const bool persian = GetParam() == Tongue::Persian;
      for (const QString& row : {u"Sound"_s, u"Music"_s, u"Language"_s}) {
        SCOPED_TRACE(row.toStdString());
        const bool onToTheLeft = row != u"Language"_s && persian;
        EXPECT_EQ(xOf(row + u"/On"_s) < xOf(row + u"/Off"_s), onToTheLeft);
        const bool on = Find(row)->property("checked").toBool();
        EXPECT_TRUE(
            DrawnRect(Find(row + u"/Knob"_s)).contains(DrawnRect(Find(row + (on ? u"/On"_s : u"/Off"_s))).center()));
      }
    }
    // In Persian a full stop among the digits of the version would read as a zero.
    if (entry == u"Support"_s && GetParam() == Tongue::Persian)
      EXPECT_FALSE(Find(u"SupportDialog"_s)->property("identity").toString().contains(u'.'));
    Tap(u"CloseMark"_s);
  }

  Tap(u"LevelPrize"_s);
  Look(u"xp"_s);
  // A taller board parts its height evenly above and below the prizes, and leaves no empty band under them.
  std::optional<double> unevenness;
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const QRectF prizes = DrawnRect(Find(u"XpOverlay/Prizes"_s));
    const QRectF message = DrawnRect(Find(u"XpOverlay/Message"_s));
    const QRectF board = DrawnRect(Find(u"XpOverlay/Board"_s));
    const double uneven = (board.bottom() - prizes.bottom()) - (prizes.top() - message.bottom());
    if (!unevenness) unevenness = uneven;
    EXPECT_NEAR(uneven, *unevenness, 2) << size.width() << " x " << size.height();
  }
  Resize(Phone);
  Tap(u"XpOverlay/Claim"_s);
  Tap(u"RateUs/Star4"_s);
  Advance(1s);
  // Side by side, the two answers are written at one size.
  const auto labelSize = [this](const QString& button) {
    return Find(button)->findChild<ui::CustomText*>()->FittedSize();
  };
  EXPECT_EQ(labelSize(u"RateUs/Never"_s), labelSize(u"RateUs/Submit"_s));
  Look(u"rate_us"_s);
  Tap(u"RateUs/Submit"_s);
  Look(u"feedback"_s);
  PressBack();
  Look(u"quit"_s);
  for (const auto offer : {ui::DialogType::RecoverRoom, ui::DialogType::SinglePlayerRecoverRoom}) {
    Get<ui::IDialogManager>().ShowDialog({.Type = offer, .BeforeShowData = menu::RecoverRoomShowData()});
    Look(EnumName(offer).toLower());
  }
}

TEST_P(MenuScreens, TheTutorials) {
  StartAtHome(*this);
  for (const int room : {FirstRoom, GoFishRoom}) {
    BrowseToRoom(*this, room);
    Tap(u"Carousel/Enter"_s);
    for (int page = 0;; ++page) {
      Look(Format(u"tutorial_{0}_{1}", room, page));
      if (IsShown(u"TutorialDialog/Finish"_s)) break;
      Tap(u"TutorialDialog/Next"_s);
    }
    Tap(u"CloseMark"_s);
  }
}

ZELMORA_IN_BOTH_LANGUAGES(MenuScreens);

}  // namespace

}  // namespace zelmora::test
