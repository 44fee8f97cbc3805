/*
 * Builds galleries of interface parts, views and dialogs, and takes screenshots of them in every
 * window shape. Each test runs once in English and once in Persian, with the language chosen
 * before anything is created. The dialog test is one long sequence: its dialogs pile up from
 * picture to picture until they are cleared for the last, so its steps cannot change places.
 */
#include "ui/avatars/avatar_view.h"
#include "ui/avatars/profile_avatar.h"
#include "ui/blocker/touch_block.h"
#include "ui/cells/hand_result_item_view.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/dialogs/simple_dialog.h"
#include "ui/navigation/footer_button.h"
#include "ui/rewards/animated_reward_view.h"
#include "ui/rewards/gift_box.h"
#include "ui/sample_toast.h"
#include "ui/state/star_in_rate_us.h"
#include "ui/ui_test.h"

namespace zelmora::ui {
namespace {

/// Draws every part. A screenshot fails on a raw key, a text that overflows and any warning from a template.
class Gallery : public UiTest, public testing::WithParamInterface<LanguageCode> {
 public:
  // Set before a test body runs, so each part is created in the language it is drawn in.
  Gallery() { GameLocalization::SetLanguage(GetParam()); }

  static QString Say(const QString& english, const QString& persian) {
    return GameLocalization::IsRtl() ? persian : english;
  }

  template <class T>
  T& Named(const QString& name) {
    // The name must belong to an existing object of type T, as findChild gives null for any other
    // and the result is dereferenced at once.
    return *Window.Canvas()->findChild<T*>(name);
  }
};

TEST_P(Gallery, Parts) {
  Make(u"PartsGallery"_s);
  Advance(700ms);
  ScreenshotEveryShape(u"ui_parts"_s);
}

TEST_P(Gallery, Views) {
  using enum records::PrizeMetaTypes;
  Make(u"ViewsGallery"_s);
  auto* tiles = &Named<QQuickItem>(u"Tiles"_s);
  // Three states of one avatar view: selected, for sale at 1500, and held back until level 12.
  ProfileAvatar::Creat({.Parent = tiles, .Sprite = u"avatars/avatar_1"_s}, Wallet)->SelectAvatar(true);
  ProfileAvatar::Creat({.Parent = tiles, .Sprite = u"avatars/avatar_2"_s, .Price = 1500}, Wallet);
  ProfileAvatar::Creat({.Parent = tiles, .Sprite = u"avatars/avatar_3"_s, .MinLevel = 12}, Wallet);
  const std::vector<records::PrizeMetaViewModel> prizes{
      {Coin, {}, u"400"_s}, {Avatar, {}, u"avatar_7"_s}, {Table, u"table_2"_s, u"Claim"_s}};
  for (const auto& prize : prizes)
    Instantiate<PrizeItemView>(u"PrizeItem"_s, &Named<QQuickItem>(u"Prizes"_s))->Setup(prize);
  Named<AvatarView>(u"Player"_s).Init({}, Say(u"Kaveh"_s, u"کاوه"_s), u"7"_s, 2);
  // Kaveh wears the face that he has among the regulars everywhere else.
  Named<AvatarView>(u"Player"_s)
      .property("avatarImage")
      .value<CustomImage*>()
      ->SetImage(Services.Get<AvatarFactory>().GetAvatarByIconId(u"avatar_10"_s));
  Named<AnimatedRewardView>(u"Reward"_s).DoNumberSequence(25);
  Named<StarInRateUs>(u"FilledStar"_s).Init(0, true);
  Named<StarInRateUs>(u"EmptyStar"_s).Init(1, false);
  Named<HandResultItemView>(u"Hand"_s).Init(3, 7, 4);
  Named<FooterButton>(u"Home"_s).SetButtonSelected(PageType::Home, true);
  Named<GiftBox>(u"Gift"_s).Init({prizes[0], prizes[1]});
  Tap(u"Gift"_s);
  // Gives the number sequence of the reward and the gift's answer to the tap time to play before
  // the picture.
  Advance(1900ms);
  ScreenshotEveryShape(u"ui_views"_s);
}

TEST_P(Gallery, Dialogs) {
  // This fixture does not register the toast by itself, and the toast further down needs it.
  SampleToast::Register();
  Make(u"Backdrop"_s);
  const QString message =
      Say(u"Version 2 is ready, with new tables and a faster deal."_s,
          u"نسخهٔ 2 با میزهای تازه و پخش سریع‌تر ورق‌ها آماده است."_s);
  // ButtonsData stands in place of the default buttons, so the list starts from them to keep them
  // beside the update button.
  auto buttons = MessageBoxShowData::DefaultButtons();
  buttons.push_back(
      {.title = Say(u"Update"_s, u"به‌روزرسانی"_s), .behaviour = records::ButtonBehaviour::MinorUpdate});
  Show({.BeforeShowData = MessageBoxShowData{
            .Title = Say(u"New version"_s, u"نسخهٔ تازه"_s), .Message = message, .ButtonsData = buttons}});
  ScreenshotEveryShape(u"ui_message_box"_s);

  // Twenty copies of the message are more than the box can hold, so its text has to scroll.
  Show(MessageBoxRequest((message + u' ').repeated(20)));
  ScreenshotEveryShape(u"ui_long_message_box"_s);
  // The lines under the box fade out, until it is scrolled to its end.
  EXPECT_TRUE(IsShown(u"MessageArea/Fade"_s));
  auto* view = Find(u"MessageArea"_s)->property("view").value<QQuickItem*>();
  // The furthest scroll position is the content's height less the view's: 3000 of text in a view
  // of 1152 would end at 1848.
  view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
  Advance(100ms);
  EXPECT_FALSE(IsShown(u"MessageArea/Fade"_s));

  Show({.Type = DialogType::Simple,
        .BeforeShowData =
            SimpleDialogShowData{.Title = Say(u"Invite a friend"_s, u"دعوت از دوست"_s),
                                 .Message = Say(u"Invite Nima to your table?"_s,
                                                u"نیما را به میزتان دعوت می‌کنید؟"_s),
                                 .CloseButtonData = {GameLocalization::Translate(u"No"_s)},
                                 .ActionButtonData = {GameLocalization::Translate(u"Yes"_s)}}});
  Show(SampleToast::Request(Say(u"Reza has left the table."_s, u"رضا میز را ترک کرد."_s)));
  // Well short of the seconds a toast stays, so it is still in the picture, above the simple
  // dialog.
  Advance(500ms);
  ScreenshotEveryShape(u"ui_simple_dialog_and_toast"_s);

  // The session is held in a variable until the last picture is taken, and the delay of 0 s lets
  // the block appear without a wait.
  const auto session =
      Make<TouchBlock>(u"TouchBlockLayer"_s)->Begin(GameLocalization::Translate(u"Alert/PleaseWait"_s), 0s);
  // Takes away the boxes, the simple dialog and the toast at once, leaving the touch block over
  // the backdrop.
  Dialogs.ClearDialogs();
  Advance(500ms);
  ScreenshotEveryShape(u"ui_touch_block"_s);
}

// Persian is read from right to left, so the second run also draws each layout mirrored.
INSTANTIATE_TEST_SUITE_P(Languages, Gallery, testing::Values(LanguageCode::En, LanguageCode::Fa));

}  // namespace
}  // namespace zelmora::ui
