/*
 * Tries small widgets one at a time on the UiTest stage, among them buttons, images, timers, bars,
 * sound switches, avatars, prizes and ornaments. A test builds its widget from a template or
 * inline QML, acts on it by calls, taps or passing time, and then reads back its text, picture,
 * colour or state. Where timing matters, the steps are chosen so that a leftover from an earlier
 * call would change the result.
 */
#include "core/prefs/prefs.h"
#include "core/time/time_handler.h"
#include "platform/audio/audio_manager.h"
#include "platform/tween/transform.h"
#include "ui/avatars/matchmaking_avatar_manager.h"
#include "ui/avatars/profile_avatar.h"
#include "ui/layout/cam.h"
#include "ui/rewards/animated_reward_view.h"
#include "ui/rewards/chest_view.h"
#include "ui/rewards/decrease_text_view_model.h"
#include "ui/rewards/gift_box.h"
#include "ui/state/color_base_object_to_active.h"
#include "ui/state/fill_bar.h"
#include "ui/state/timer_handler.h"
#include "ui/ui_test.h"

namespace zelmora::ui {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, AButtonAnswersOverAFingertipButNotWhenDisabledOrLeft) {
  auto* button = Declare<CustomButton>(
      "CustomButton { x: 300; y: 300; width: 40; height: 40; property int handled; onClicked: ++handled }");
  int clicks = 0;
  const auto listening = button->OnButtonClicked.Listen([&] { ++clicks; });
  Tap(button, {1.8, 0.5});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(core::Audio::IsPlaying(core::AudioLibrarySounds::ButtonClick));

  Drag(PointOf(button), PointOf(button, {8, 8}));
  button->SetInteractable(false);
  Tap(button);
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(true);
  // The reset drops the onClicked handler of the QML but not the listener on OnButtonClicked: the
  // last tap takes clicks from 1 to 2 while handled stays at 1.
  button->ResetClickEvent();
  Tap(button);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->property("handled"), 1);
}

TEST_F(Widgets, AnImageTakesItsLanguagesPictureOrKeepsItsOwn) {
  auto* image = Declare<CustomImage>(
      "CustomImage { source: 'common/logo_en'; languageImages: [{ languageCode: 'fa', sprite: 'common/logo_fa' }] }");
  EXPECT_EQ(image->Image(), u"common/logo_en"_s);
  GameLocalization::SetLanguage(LanguageCode::Fa);
  EXPECT_EQ(image->Image(), u"common/logo_fa"_s);
}

TEST_F(Widgets, ATemplateWiresItsColoursAndSoundCuesByItself) {
  auto* part = Declare<ColorBaseObjectToActive>(R"(ColorBaseObjectToActive {
    activeColor: 'red'; deactiveColor: 'blue'; textsToChangeColor: [t]; imagesToChangeColor: [i]
    readonly property string colors: t.color + ' ' + i.color
    CustomText { id: t }
    CustomImage { id: i }
    Component.onCompleted: { AudioManagerAsset.playDialogBoxOpen(); AudioManagerAsset.playButtonClick() }
  })");
  EXPECT_TRUE(core::Audio::IsPlaying(core::AudioLibrarySounds::DialogBoxOpen));
  EXPECT_TRUE(core::Audio::IsPlaying(core::AudioLibrarySounds::ButtonClick));
  part->Active(false);
  EXPECT_EQ(part->property("colors").toString(), u"#0000ff #0000ff"_s);
  part->Active(true);
  EXPECT_EQ(part->property("colors").toString(), u"#ff0000 #ff0000"_s);
}

TEST_F(Widgets, TheCameraMeasuresTheWindowInPixelsNotInCanvasUnits) {
  EXPECT_EQ(Cam::MainCamera(), Window.Canvas());
  EXPECT_EQ(QSize(Cam::Width(), Cam::Height()), Phone);
}

TEST_F(Widgets, ATimerShowsOneLessThanTheSecondsLeftAndOnlyTheLatestCallsBack) {
  auto* timer = Declare<TimerHandler>("TimerHandler { timerText: t; CustomText { id: t } }");
  QString log;
  // Its end falls inside the three seconds below, so a timer that survived the next start would
  // add "old" to the log.
  timer->StartTimer(u"old {0}"_s, core::TimeHandler::UtcNow() + 2s, [&] { log += u"old"; });
  // With 3.7 s left the text is 2, then 1 at 2.7 s and 0 at 1.7 s. The callback has come by the
  // third second, with 0.7 s still to go.
  timer->StartTimer(u"{0}"_s, core::TimeHandler::UtcNow() + 3700ms, [&] { log += u"done"; });
  for (int second = 0; second < 3; ++second) {
    log += TextOf();
    Advance(1s);
  }
  // No time passes after this call, so an end that already lies behind must call back from within
  // StartTimer.
  timer->StartTimer(u"{0}"_s, DateTime::Min(), [&] { log += u" past"; });
  EXPECT_EQ(log, u"210done past"_s);
}

TEST_F(Widgets, ATimerStartedAgainToItsEndInTheMiddleOfASecondNeitherRestartsNorSkips) {
  auto* timer = Declare<TimerHandler>("TimerHandler { timerText: t; CustomText { id: t } }");
  const Duration end = Clock::Current().Elapsed() + 3s;
  QString log;
  for (int step = 0; step < 6; ++step) {
    // Each half second starts the timer anew towards the same end. With 3, 2.5, 2, 1.5, 1 and 0.5
    // s left it shows 2, 2, 1, 1, 0 and 0, and only the last start lives to call back.
    timer->StartTimerUntil(u"{0}"_s, end, [&] { log += u"done"; });
    log += TextOf();
    Advance(500ms);
  }
  EXPECT_EQ(log, u"221100done"_s);
}

TEST_F(Widgets, ABarGoesOnFromWhereItStands) {
  auto* bar = Make<FillBar>(u"TimedBar"_s);
  bar->SetFillAmountByDuration(0.8, 2s);
  Advance(1s);
  // The bar stands at about 0.4 here, half way to 0.8. Going from there to 1 in 2 s, it reaches
  // 0.7 after one second; from 0 it would reach only 0.5.
  bar->SetFillAmountByDuration(1, 2s);
  Advance(1s);
  EXPECT_NEAR(bar->FillAmount(), 0.7, 0.02);
}

TEST_F(Widgets, AScreenPartRecoloursItsFirstColouredPieceAndComesBackAfterAReset) {
  auto* part = Declare<ColorBaseObjectToActive>(R"(ColorBaseObjectToActive {
    Item { objectName: "Plain" }
    Rectangle { objectName: "Tinted"; color: "white" }
    Rectangle { objectName: "Other"; color: "white" }
  })");
  // Plain is an Item without a color property, so it is passed over and Tinted takes the red.
  part->ChangeColor(Qt::red);
  EXPECT_EQ(Find(u"Tinted"_s)->property("color").value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(Find(u"Other"_s)->property("color").value<QColor>(), QColor(Qt::white));

  part->ResetCanvas();
  EXPECT_FALSE(part->isVisible());
  Advance(50ms);
  EXPECT_TRUE(part->isVisible());
}

TEST_F(Widgets, TheSoundSwitchRemembersItsState) {
  const QQuickItem* sound = Make(u"SoundSwitch"_s);
  Tap(u"SoundSwitch"_s);
  EXPECT_TRUE(core::Prefs::IsSoundMute.Get());
  EXPECT_FALSE(core::Prefs::IsMusicMute.Get());
  EXPECT_EQ(sound->property("on"), false);
  // A second switch made now reads the stored state and starts switched off as well.
  EXPECT_EQ(Make(u"SoundSwitch"_s)->property("on"), false);
}

TEST_F(Widgets, TheMusicSwitchMutesTheMusicAtOnceAndUnmutesIt) {
  QQuickItem* music = Make(u"MusicSwitch"_s);
  Tap(music);
  EXPECT_TRUE(core::Prefs::IsMusicMute.Get());
  EXPECT_TRUE(platform::AudioManager::Current().MusicMuted());
  EXPECT_FALSE(platform::AudioManager::Current().SoundMuted());
  EXPECT_EQ(music->property("on"), false);
  EXPECT_EQ(Make(u"MusicSwitch"_s)->property("on"), false);

  Tap(music);
  EXPECT_FALSE(core::Prefs::IsMusicMute.Get());
  EXPECT_FALSE(platform::AudioManager::Current().MusicMuted());
}

TEST_F(Widgets, APriceButtonReadsThePriceClaimOrChoose) {
  auto* button = Make<PurchasableButton>(u"PriceButton"_s);
  // One button takes every case in turn, so each Init must also clear what the last one left:
  // after the chip icon of the first case, the owned item, the empty info and the price without
  // BuyableBase all have none.
  const struct {
    PurchaseButtonInfo Info;
    QString Label, Icon;
  } cases[] = {{{u"50"_s, true, records::BuyableCurrencyType::Chip}, u"50"_s, u"common/chip"_s},
               {{.Price = u"50"_s, .BuyableBase = true, .IsOwned = true}, u"Select"_s, {}},
               {{}, u"Claim"_s, {}},
               {{u"50"_s, false}, u"50"_s, {}}};
  for (const auto& [info, label, icon] : cases) {
    button->Init(info, Wallet);
    EXPECT_EQ(button->GetText()->Text(), label);
    EXPECT_EQ(button->CurrencyIcon(), icon);
  }
  EXPECT_THROW(button->Init({u"9"_s, true, static_cast<records::BuyableCurrencyType>(5)}, Wallet), std::out_of_range);
}

TEST_F(Widgets, AnAvatarTileAnswersOnlyOnceItsLevelAndTrophiesAreReached) {
  int chosen = 0;
  Wallet.SetCurrencyValue(session::CurrencyType::Xp, records::UserLevelViewModel{.LevelTitle = u"5"_s});
  auto* tile = ProfileAvatar::Creat({.Parent = Window.Layer(DrawOrder::Scene),
                                     .AvatarId = 104,
                                     .OnClick = [&](int id) { chosen += id; },
                                     .MinLevel = 5,
                                     .MinTrophy = 10},
                                    Wallet);
  Tap(tile);
  EXPECT_EQ(chosen, 0);
  EXPECT_TRUE(IsShown(u"Lock"_s));

  Wallet.SetCurrencyValue(session::CurrencyType::Trophy, 10);
  tile->SetActive(false);
  tile->SetActive(true);
  Tap(u"Price"_s);
  // The ids are added up, so exactly one call gives 104; a second would make it 208.
  EXPECT_EQ(chosen, 104);
}

TEST_F(Widgets, ASeatShufflesFacesUntilItsPlayerJoins) {
  auto* seat = Make<MatchmakingAvatarManager>(u"MatchmakingSeat"_s);
  const CustomImage* face = Find<AvatarView>()->AvatarImage();
  std::set<QString> faces;
  seat->ShowRandomAvatar();
  // The condition holds only at the moment when a third different picture turns up: a face seen
  // before is not inserted, so second is false.
  EXPECT_TRUE(AdvanceUntil([&] { return faces.insert(face->Image()).second && faces.size() == 3; }));

  seat->ShowInfo({}, u"Sara"_s, u"user-1"_s, 99);
  Advance(2s);
  EXPECT_EQ(face->Image(), u"avatars/avatar_0"_s);
  EXPECT_EQ(Find<AvatarFrameHandler>()->Image(), u"avatars/frame_6"_s);
}

TEST_F(Widgets, AGiftBoxListsWhatCanBeShownForAMoment) {
  using enum records::PrizeMetaTypes;
  auto* box = Declare<GiftBox>("PrizeGiftBox { x: 400; y: 600; usePreviousDataOnNullPrize: true }");
  box->Init({{Trophy, {}, u"5"_s}});
  box->Init({{Coin, {}, u"100"_s}, {Deck}, {Xp, {}, u"9"_s}, {Table, u"../unknown"_s, u"Claim"_s}});
  // An empty list keeps the one before it, because usePreviousDataOnNullPrize is set. So the coins
  // and the table remain to be shown; the deck without an amount and the Xp are left out.
  box->Init({});
  // The entries are built when the box is first opened.
  EXPECT_FALSE(box->findChild<PrizeItemView*>());
  Tap(box);
  Advance(2400ms);
  EXPECT_EQ(TextOf(u"Prizes"_s), u"+100\nClaim"_s);
  const QQuickItem* panel = Find(u"Prizes"_s);
  EXPECT_EQ(panel->opacity(), 1);
  Advance(700ms);
  EXPECT_EQ(panel->opacity(), 0);
}

TEST_F(Widgets, ARewardCountsOnFromItsLastAmount) {
  auto* reward = Make<AnimatedRewardView>(u"RewardCounter"_s);
  reward->SetCurrentAmount(20);
  reward->DoNumberSequence(10);
  Advance(300ms);
  reward->DoGlowSequence();
  // The amounts add up as 20 + 10 + 20 = 50: this count starts 300 ms after the last, with a glow
  // in between, and must lose nothing of it.
  Await(reward->DoNumberSequence(20).AsTask());
  EXPECT_EQ(TextOf(), u"+50"_s);
}

TEST_F(Widgets, AFloatingLossReportsItsArrival) {
  auto* loss = DecreaseTextViewModel::Creat(Window.Layer(DrawOrder::Scene), {});
  bool arrived = false;
  Await(loss->MoveTo({0, 400}, [&](auto*) { arrived = true; }, {}));
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(Transform(loss).WorldPosition().y(), 400, 0.1 * WorldUnit);
}

TEST_F(Widgets, OpeningAChestDropsItsQueuedJump) {
  auto* chest = Make<ChestView>(u"ChestFigure"_s);
  Make<CarpetView>(u"CarpetFigure"_s)->Fly();
  chest->SetSkin(u"ChestReward_2"_s);
  chest->Close();
  Advance(1600ms);
  EXPECT_EQ(chest->Animation(), u"jump"_s);
  // This close asks for another jump; the first one was playing 1.6 s after its close. Two seconds
  // after Open, a jump still in the queue would have replaced the open pose.
  chest->Close();
  chest->Open();
  Advance(2s);
  EXPECT_EQ(chest->Animation(), u"open_idle"_s);
}

TEST_F(Widgets, TheMarqueeAlternatesFasterInItsFirstCycle) {
  const auto* lamp =
      Make(u"MarqueeLights"_s, {{u"width"_s, 400}})->property("lights").value<QQuickItem*>()->childItems().front();
  // Times count from the moment the lambda is made, and each call moves on to its own, so they
  // must rise. The first cycle ends at 5800 ms, so the last two times fall 190 and 390 ms into the
  // next.
  const auto litAt = [&, start = Time.Elapsed()](Duration time) {
    Advance(start + time - Time.Elapsed());
    return lamp->opacity() > 0.5;
  };
  // One second of rest, 0.6 s quick, 3 s slow and 1.2 s of flashes make the first cycle.
  for (const auto& [time, lit] : {std::pair{1090ms, false},
                                  {1190ms, true},
                                  {2000ms, false},
                                  {2500ms, true},
                                  {4790ms, true},
                                  {4990ms, false},
                                  {5990ms, false},
                                  {6190ms, true}}) {
    EXPECT_EQ(litAt(time), lit) << time.count();
  }
}

TEST_F(Widgets, HiddenOrnamentsAskForNoFrames) {
  auto* holder = Declare(
      "Item { TurningRays {} LoadingDots {} StageLight {} MarqueeLights {} SpriteBouncer {} GlowAnimation {} TrailPath "
      "{} }");
  // The ornaments must first be running, and then get a second after hiding to settle, so that the
  // count starts from rest.
  Advance(3s);
  holder->setVisible(false);
  Advance(1s);
  const auto frames = Frames.FrameCount();
  Advance(5s);
  EXPECT_EQ(Frames.FrameCount(), frames);
}

}  // namespace
}  // namespace zelmora::ui
