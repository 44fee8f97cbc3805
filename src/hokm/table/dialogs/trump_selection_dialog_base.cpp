/*
 * Stages the trump announcement that the trump dialogs share. PlayTrumpAnnouncement folds the
 * message frame while the suit icon flies to its place below it, then changes the text and unfolds
 * the frame as the borrowed seat widget moves above it. The caller sends the widget home
 * afterwards through AnimateTrumpCallerViewToOriginalPosition. Places are computed from the
 * message frame, and FollowMessageFrame sets them again when a watch fires, stopping the moves in
 * progress.
 */
#include "hokm/table/dialogs/trump_selection_dialog_base.h"

#include "hokm/table/dialogs/dialog_message_frame_layout.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"
#include "platform/scene/stage.h"
#include "platform/tween/animate.h"

namespace zelmora::hokm {
namespace {

constexpr auto SarasKey = "Dialog/TrumpSelect/Saras"_L1;
constexpr auto NarasKey = "Dialog/TrumpSelect/Naras"_L1;
constexpr auto AceNarasKey = "Dialog/TrumpSelect/AceNaras"_L1;

/// Above the local hand, which the table lifts over the dialogs while the trump is chosen.
constexpr int AnnouncedSuitOrder = DrawOrder::Dialogs + 7;
constexpr double AnnouncedSuitScale = 1.5;
constexpr double AnnouncedSuitLeastDrop = 180;
constexpr double MessageGap = 40;
/// How far a seat widget's name hangs below its rectangle.
constexpr double NamePlateOverhang = 44;

}  // namespace

QString GetSuitLocalizationKey(records::ETrumpSuit suit) {
  switch (suit) {
    using enum records::ETrumpSuit;
    case Hearts:
      return localization::LocalizationKeys::Suit::Heart;
    case Diamonds:
      return localization::LocalizationKeys::Suit::Diamonds;
    case Clubs:
      return localization::LocalizationKeys::Suit::Clubs;
    case Spades:
      return localization::LocalizationKeys::Suit::Spades;
    case Seras:
      return SarasKey;
    case Naras:
      return NarasKey;
    case TakNaras:
      return AceNarasKey;
    default:
      return QString::number(static_cast<int>(suit));
  }
}

Task<> TrumpSelectionDialogBase::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  SetTrumpCallerHome(false);
  DialogMessageFrameLayout::Fit(*_messageText);
  _messageFrameWatch.Watch(this, [this] { FollowMessageFrame(); });
  const auto* given = DataAs<TrumpSelectionBeforeShowData>();
  // Without data of this type the dialog keeps its present timings and borrows no widget.
  if (!given) co_return;
  if (given->AnimationTimings) _animationTimings = given->AnimationTimings;
  if (!given->TrumpCallerView) co_return;
  // The dialog that this one replaces may still hold the widget.
  for (auto* other : parentItem()->childItems()) {
    // This dialog is among its parent's children, so a loan left from its own earlier show ends
    // here as well, before the new one begins.
    if (auto* dialog = qobject_cast<TrumpSelectionDialogBase*>(other)) dialog->RestoreTrumpCallerView();
  }
  _trumpCallerView.emplace(*given->TrumpCallerView, *this);
  // A new loan counts as at home, so a change of the window before the first expansion puts the
  // widget at its seat and not beside the message.
  _trumpCallerViewBesideMessage = false;
}

void TrumpSelectionDialogBase::OnEnable() {
  _activeAnnouncement = this;
  if (_announcementSuitLayer) _announcementSuitLayer->setVisible(true);
}

void TrumpSelectionDialogBase::OnDisable() {
  // Another trump dialog may have been enabled before this one is disabled. The slot then names
  // that dialog and must not be emptied.
  if (_activeAnnouncement == this) _activeAnnouncement = nullptr;
  // The layer hangs on the stage and not under the dialog, so it has to be hidden separately.
  if (_announcementSuitLayer) _announcementSuitLayer->setVisible(false);
  RestoreTrumpCallerView();
}

Task<QPointer<QQuickItem>> TrumpSelectionDialogBase::PlayTrumpAnnouncement(records::ETrumpSuit suit) {
  // Set before the first wait, so that a dialog still opening finds it when its own wait ends and
  // leaves out its entrance.
  _isAnnouncing = true;
  // The text changes only after both motions have ended, when it has faded out and the frame has
  // no width. A suit without an icon adds no motion, and the announcement goes on with the message
  // alone.
  co_await WhenAll(CollapseMessageFrame(), AnimateSuitToCenter(suit));
  if (IsClosed()) co_return nullptr;
  _messageText->SetTextWithValueByKey(localization::LocalizationKeys::Dialog_TrumpSuitAnnouncement::Message,
                                      localization::GameLocalization::Translate(GetSuitLocalizationKey(suit)));
  co_await ExpandMessageFrame();
  co_return IsClosed() ? nullptr : _announcementSuit;
}

Task<> TrumpSelectionDialogBase::AnimateSuitToCenter(records::ETrumpSuit suit) {
  _announcementSuit = SingleOutSuit(suit);
  if (!_announcementSuit) return {};
  PlaceAnnouncementSuitInForeground();
  const Animate icon(_announcementSuit);
  // Ends motion that the dialog's own animation may have left on the icon, which would otherwise
  // compete with the tweens below.
  icon.Kill();
  const auto& timings = AnimationTimings();
  // The move is kept so that FollowMessageFrame can stop it; the scaling does not depend on the
  // window's shape and runs on.
  _announcementSuitMove =
      icon.MoveTo(GetAnnouncementSuitWorldPosition(), timings.Ms(&Timing::TrumpAnnouncementSuitMoveToCenterDurationMs))
          .SetEase(Ease::OutCubic);
  return WhenAll(_announcementSuitMove,
                 icon.ScaleTo(AnnouncedSuitScale, timings.Ms(&Timing::TrumpAnnouncementSuitScaleDurationMs))
                     .SetEase(Ease::OutCubic));
}

void TrumpSelectionDialogBase::PlaceAnnouncementSuitInForeground() {
  if (!_announcementSuitLayer) {
    _announcementSuitLayer = new QQuickItem(this);
    _announcementSuitLayer->setObjectName("TrumpAnnouncementSuitLayer");
    _announcementSuitLayer->setParentItem(Stage::Current().Layer(AnnouncedSuitOrder));
    // The layer takes the window's new shape after the dialog, and only then is the suit's place known.
    _announcementSuitLayerWatch.Watch(_announcementSuitLayer, [this] { FollowMessageFrame(); });
  }
  const Transform icon(_announcementSuit);
  // Read before the change of parent and written back after it. Since the icon keeps its local
  // values under the new parent, it would otherwise jump on the screen.
  const QPointF place = icon.WorldPosition();
  icon.SetVisualParent(_announcementSuitLayer, Keep::Local);
  icon.SetWorldPosition(place);
  // An entrance or pulse cut short can leave the icon small or half faded, so the flight starts
  // from full opacity and a known scale.
  icon.SetScale(1);
  _announcementSuit->setOpacity(1);
}

void TrumpSelectionDialogBase::HideAnnouncementSuit() {
  if (_announcementSuit) _announcementSuit->setVisible(false);
}

QPointF TrumpSelectionDialogBase::GetAnnouncementSuitWorldPosition() {
  // The distance between the centres of frame and icon: half of each, the icon at its announced
  // scale, plus the gap. With a frame 200 high and an icon 100 high it is 40 + (200 + 150) / 2 =
  // 215. With a frame 60 high it is 145, and the least drop of 180 applies.
  const double clear = MessageGap + (MessageFrame()->height() + _announcementSuit->height() * AnnouncedSuitScale) / 2;
  return GetMessagePointAtShownDialogScale({0, -std::max(AnnouncedSuitLeastDrop, clear)});
}

QPointF TrumpSelectionDialogBase::GetMessagePointAtShownDialogScale(QPointF fromFrameCentre) {
  // Maps through the dialog and not through the frame or its panel, so the frame's horizontal
  // scale, which is 0 while folded, does not enter. This relies on the panel filling the dialog,
  // as the frame's local position is read as the dialog's.
  return Transform(this).ToWorld(Transform(MessageFrame()).LocalPosition() + fromFrameCentre);
}

void TrumpSelectionDialogBase::PrepareMessageFrameForExpansion() {
  _frameMotion.Kill();
  DialogMessageFrameLayout::Fit(*_messageText);
  Transform(MessageFrame()).SetScale({0, 1});
  _messageText->setOpacity(0);
}

Task<> TrumpSelectionDialogBase::ExpandMessageFrame() {
  PrepareMessageFrameForExpansion();
  // The frame has just been fitted to the current text and may have another height than when the
  // icon set off, so the icon is placed again.
  if (_announcementSuit) Transform(_announcementSuit).SetWorldPosition(GetAnnouncementSuitWorldPosition());
  const auto& timings = AnimationTimings();
  // The text waits for the frame to open fully, whereas in the collapse both run together.
  _frameMotion = Sequence(this)
                     .Append(Animate(MessageFrame())
                                 .ScaleXTo(1, timings.Ms(&Timing::TrumpMessageFrameExpandDurationMs))
                                 .SetEase(Ease::OutCubic))
                     .Append(Animate(_messageText)
                                 .FadeTo(1, timings.Ms(&Timing::TrumpMessageTextFadeInDurationMs))
                                 .SetEase(Ease::OutCubic));
  return WhenAll(_frameMotion, AnimateTrumpCallerViewToMessage());
}

Tween TrumpSelectionDialogBase::CollapseMessageFrame() {
  _frameMotion.Kill();
  const auto& timings = AnimationTimings();
  _frameMotion = Sequence(this)
                     .Append(Animate(MessageFrame())
                                 .ScaleXTo(0, timings.Ms(&Timing::TrumpMessageFrameExpandDurationMs))
                                 .SetEase(Ease::InCubic))
                     .Join(Animate(_messageText)
                               .FadeTo(0, timings.Ms(&Timing::TrumpMessageTextFadeInDurationMs))
                               .SetEase(Ease::InCubic));
  return _frameMotion;
}

QPointF TrumpSelectionDialogBase::GetTrumpCallerViewMessagePosition() {
  QQuickItem* view = _trumpCallerView->View();
  // The widget's half height and the overhanging name, at the widget's present scale. A widget 200
  // high at scale 1.2 reaches (100 + 44) * 1.2 = 172.8 down from its centre. The frame's least
  // height is used next, so the place does not vary with the length of the message.
  const double reach = (view->height() / 2 + NamePlateOverhang) * std::abs(Transform(view).Scale().Y);
  return GetMessagePointAtShownDialogScale({0, reach + DialogMessageFrameLayout::MinHeight / 2 + MessageGap});
}

Tween TrumpSelectionDialogBase::AnimateTrumpCallerViewToMessage() {
  // A loan can outlive its widget, so the view is checked as well. The empty tween adds nothing to
  // the expansion that waits for it.
  if (!_trumpCallerView || !_trumpCallerView->View()) return {};
  _trumpCallerViewBesideMessage = true;
  return MoveTrumpCallerView(GetTrumpCallerViewMessagePosition());
}

Task<> TrumpSelectionDialogBase::AnimateTrumpCallerViewToOriginalPosition() {
  if (!_trumpCallerView) return {};
  _trumpCallerViewBesideMessage = false;
  SetTrumpCallerHome(true);
  // The loan ends on arrival; ending it sooner would take the widget from the tween that is moving
  // it.
  return MoveTrumpCallerView(_trumpCallerView->HomeInWorld()).OnComplete([this] { RestoreTrumpCallerView(); });
}

void TrumpSelectionDialogBase::FollowMessageFrame() {
  // Until the icon has been lifted to the layer, its place belongs to the dialog's own layout and
  // is left alone.
  if (_announcementSuit && _announcementSuit->parentItem() == _announcementSuitLayer) {
    _announcementSuitMove.Kill();
    Transform(_announcementSuit).SetWorldPosition(GetAnnouncementSuitWorldPosition());
  }
  QQuickItem* view = _trumpCallerView ? _trumpCallerView->View() : nullptr;
  if (!view) return;
  _trumpCallerViewMoveTween.Kill();
  Transform(view).SetWorldPosition(_trumpCallerViewBesideMessage ? GetTrumpCallerViewMessagePosition()
                                                                 : _trumpCallerView->HomeInWorld());
}

Tween TrumpSelectionDialogBase::MoveTrumpCallerView(QPointF world) {
  const auto duration = AnimationTimings().Ms(&Timing::TrumpAnnouncementSuitMoveToCenterDurationMs);
  const Tween move = Animate(_trumpCallerView->View()).MoveTo(world, duration).SetEase(Ease::OutCubic);
  // The field takes the new tween and the old one is killed, so that two moves never pull at the
  // widget.
  std::exchange(_trumpCallerViewMoveTween, move).Kill();
  return move;
}

void TrumpSelectionDialogBase::RestoreTrumpCallerView() {
  // Harmless without a loan, which lets OnDisable and a replacing dialog call it at any time.
  _trumpCallerView.reset();
  _trumpCallerViewMoveTween.Kill();
}

}  // namespace zelmora::hokm
