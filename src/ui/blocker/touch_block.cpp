#include "ui/blocker/touch_block.h"

#include "platform/scene/stage.h"
#include "platform/scene/templates.h"
#include "platform/tween/animate.h"
#include "ui/dialogs/dialog_black_shade.h"
#include "ui/layout/fill_parent.h"

namespace zelmora::ui {
namespace {

constexpr auto LooksDelay = 150ms;
constexpr auto PlateFadeTime = 100ms;
constexpr auto LooksFadeTime = 200ms;

}  // namespace

TouchBlock::TouchBlock(QQuickItem* parent) : CommonBehaviour(parent) {
  setAcceptedMouseButtons(Qt::AllButtons);
}

TouchBlockLooks& TouchBlock::Looks() {
  if (!_builtLooks) {
    _builtLooks = platform::Instantiate<TouchBlockLooks>(_looks, this);
    _builtLooks->CancelButton().OnButtonClicked.Subscribe(this, &TouchBlock::OnCancelClicked);
    DialogBlackShade::DimmingChanged().Subscribe(this, &TouchBlock::LeaveTheDimmingToDialogs);
  }
  return *_builtLooks;
}

TouchBlockSession TouchBlock::StartSession(const QString& content, std::chrono::seconds cancelButtonShowTime,
                                           Cleanup cleanup) {
  const CancellationSource source(Token());
  const int ticket = ++_activeTicket;
  const auto replaced = std::exchange(_session, Session{source, cleanup});
  Looks().CancelButton().SetActive(false);
  ManualShow(content);
  OfferCancel(cancelButtonShowTime, _cancelOffer.Renew(source.Token()));
  // Last, because the replaced work ends inside this call and must find the layer already taken over.
  if (replaced) replaced->Source.Cancel();
  return {source, [block = Ref(this), ticket] {
            if (block) block->CleanupSession(ticket);
          }};
}

Task<> TouchBlock::OfferCancel(std::chrono::seconds delay, CancellationToken cancel) {
  co_await Delay(delay, cancel);
  Looks().CancelButton().SetActive(true);
}

void TouchBlock::OnCancelClicked() {
  if (!_session) return;
  const Session session = *_session;
  if (session.When == Cleanup::OnCancel) CleanupSession(_activeTicket);
  session.Source.Cancel();
}

// A hidden layer cancels its session, so a token that has left the layer behind never outlives it. The source is
// cancelled last, when the layer has gone, because whatever waits on it resumes inside that call.
void TouchBlock::CleanupSession(int ticket) {
  if (ticket != _activeTicket || !_session) return;
  const CancellationSource ended = std::exchange(_session, std::nullopt)->Source;
  _cancelOffer.Cancel();
  Looks().CancelButton().SetActive(false);
  SetActive(false);
  ended.Cancel();
}

void TouchBlock::ManualShow(const QString& content) {
  // It belongs to its scene, but has to lie over the dialogs too.
  if (QQuickItem* layer = Stage::Current().Layer(DrawOrder::TouchBlock); parentItem() != layer) {
    setParentItem(layer);
    FillParent(*this);
  }
  Looks().Label().SetText(content);
  if (!isVisible()) FadeLooksIn();
  SetActive(true);
}

void TouchBlock::FadeLooksIn() {
  QQuickItem& veil = Looks().Shown();
  QQuickItem& plate = Looks().Plate();
  QQuickItem& content = Looks().Content();
  for (QQuickItem* item : {&veil, &plate, &content}) Animate(item).Kill();
  const bool veiled = DialogBlackShade::IsScreenVeiled();
  _followsDialogs = veiled;
  veil.setOpacity(0);
  LeaveTheDimmingToDialogs();
  plate.setOpacity(0);
  content.setOpacity(0);
  if (!veiled) Animate(&veil).FadeTo(1, LooksFadeTime).SetDelay(LooksDelay).SetEase(Ease::Linear);
  Animate(&plate).FadeTo(1, PlateFadeTime).SetDelay(LooksDelay).SetEase(Ease::Linear);
  Animate(&content).FadeTo(1, LooksFadeTime).SetDelay(LooksDelay + PlateFadeTime).SetEase(Ease::Linear);
}

// Over a veiled screen the veil is there at once, but never over a dialog that dims the screen itself: the dialog
// stays as bright as it was through its wait, and should it go, the veil takes the screen over in that same moment.
void TouchBlock::LeaveTheDimmingToDialogs() {
  if (!_followsDialogs || !_builtLooks) return;
  Looks().Shown().setOpacity(DialogBlackShade::IsDialogDimming() ? 0 : 1);
}

void TouchBlock::ManualHide() {
  SetActive(false);
}

qreal TouchBlock::VeilShown() const {
  return isVisible() ? LooksVeil() : 0;
}

qreal TouchBlock::LooksVeil() const {
  return _builtLooks ? _builtLooks->Shown().opacity() * TouchBlockLooks::VeilOpacity : 0;
}

void TouchBlock::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemVisibleHasChanged && !data.boolValue && LooksVeil() > 0) DialogBlackShade::NoteVeilLifted();
  CommonBehaviour::itemChange(change, data);
}

QColor TouchBlockLooks::Veil() {
  QColor veil = DialogBlackShade::Colour;
  veil.setAlphaF(static_cast<float>(VeilOpacity));
  return veil;
}

void TouchBlock::CancelActive() {
  if (_session) CancellationSource(_session->Source).Cancel();
}

}  // namespace zelmora::ui
