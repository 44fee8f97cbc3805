#pragma once

#include <QPointer>

#include "hokm/match/timing/hokm_animation_timing_provider.h"
#include "hokm/table/dialogs/borrowed_view.h"
#include "platform/scene/place_watch.h"
#include "platform/tween/tween.h"
#include "records/suit.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"

namespace zelmora::hokm {

struct TrumpSelectionBeforeShowData {
  /// None means the built-in timings.
  const HokmAnimationTimingProvider* AnimationTimings = nullptr;
  /// The Hakem's seat widget, which the dialog borrows to show above its message.
  QQuickItem* TrumpCallerView = nullptr;
};

/// The base of the dialogs in which the trump is chosen and awaited. Whichever is open announces it.
class TrumpSelectionDialogBase : public ui::Dialog {
  Q_OBJECT
  QML_ANONYMOUS
  /// Its parent is the message frame, a child of a content panel that fills the dialog.
  ZELMORA_REFERENCE(zelmora::ui::CustomText, messageText)
  /// The lifted Hakem goes back to his seat after the announcement, which leaves the message room to rise.
  ZELMORA_PROPERTY(bool, trumpCallerHome, TrumpCallerHome, false)

 public:
  /// The trump dialog that is on the screen, if any.
  [[nodiscard]] static Ref<TrumpSelectionDialogBase> ActiveAnnouncement() { return _activeAnnouncement; }

  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

  /// Answers the announced icon; none when the dialog has none for the suit, or has closed meanwhile.
  Task<QPointer<QQuickItem>> PlayTrumpAnnouncement(records::ETrumpSuit suit);
  Task<> AnimateTrumpCallerViewToOriginalPosition();
  void HideAnnouncementSuit();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Ends the dialog's own motion and fades all but the suit's icon, which it answers; none when there is no such icon.
  virtual QQuickItem* SingleOutSuit(records::ETrumpSuit suit) = 0;

  [[nodiscard]] const HokmAnimationTimingProvider& AnimationTimings() const { return *_animationTimings; }
  /// The trump can arrive while the dialog is still opening, whose entrance must then stay away.
  [[nodiscard]] bool IsAnnouncing() const { return _isAnnouncing; }
  void PrepareMessageFrameForExpansion();
  /// The seat widget moves above the frame meanwhile.
  Task<> ExpandMessageFrame();

 private:
  [[nodiscard]] QQuickItem* MessageFrame() const { return _messageText->parentItem(); }
  Task<> AnimateSuitToCenter(records::ETrumpSuit suit);
  Tween CollapseMessageFrame();
  void PlaceAnnouncementSuitInForeground();
  [[nodiscard]] QPointF GetAnnouncementSuitWorldPosition();
  [[nodiscard]] QPointF GetMessagePointAtShownDialogScale(QPointF fromFrameCentre);
  [[nodiscard]] QPointF GetTrumpCallerViewMessagePosition();
  Tween AnimateTrumpCallerViewToMessage();
  Tween MoveTrumpCallerView(QPointF world);
  void RestoreTrumpCallerView();
  /// Puts what the dialog placed beside its message there again once the window has taken another shape.
  void FollowMessageFrame();

  static inline Ref<TrumpSelectionDialogBase> _activeAnnouncement;

  const HokmAnimationTimingProvider* _animationTimings = &HokmAnimationTimingProvider::Default();
  bool _isAnnouncing = false;
  QPointer<QQuickItem> _announcementSuit;
  QPointer<QQuickItem> _announcementSuitLayer;
  Tween _announcementSuitMove;
  Tween _frameMotion;
  std::optional<BorrowedView> _trumpCallerView;
  /// Where the seat widget is, or is going: at home until it first moves, then beside the message, then home again.
  bool _trumpCallerViewBesideMessage = false;
  Tween _trumpCallerViewMoveTween;
  PlaceWatch _messageFrameWatch;
  PlaceWatch _announcementSuitLayerWatch;
};

using ITrumpSelectionAnnouncement = TrumpSelectionDialogBase;

/// The key of a trump's name; for an unknown trump, its number.
[[nodiscard]] QString GetSuitLocalizationKey(records::ETrumpSuit suit);

}  // namespace zelmora::hokm
