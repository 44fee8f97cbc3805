#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include <QQmlComponent>

#include "core/behaviour/common_behaviour.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

/// A hold on the touch blocker. The layer goes when the handle is disposed or dropped.
class [[nodiscard]] TouchBlockSession {
 public:
  TouchBlockSession() = default;
  TouchBlockSession(CancellationSource source, std::function<void()> cleanUp)
      : _source(std::move(source)), _cleanUp(std::move(cleanUp)) {}
  TouchBlockSession(TouchBlockSession&& other) noexcept
      : _source(other._source), _cleanUp(std::exchange(other._cleanUp, {})) {}
  TouchBlockSession& operator=(TouchBlockSession other) noexcept {
    std::swap(_source, other._source);
    std::swap(_cleanUp, other._cleanUp);
    return *this;
  }
  ~TouchBlockSession() { Dispose(); }

  [[nodiscard]] CancellationToken Token() const { return _source.Token(); }
  void Cancel() const { _source.Cancel(); }
  void Dispose() {
    if (const auto cleanUp = std::exchange(_cleanUp, {})) cleanUp();
  }

 private:
  CancellationSource _source;
  std::function<void()> _cleanUp;
};

/// Swallows all input while the game waits for the network. A new session cancels the one before it.
class ITouchBlock {
 public:
  static constexpr std::chrono::seconds UsualCancelDelay{5};

  virtual ~ITouchBlock() = default;

  /// Runs `work(token)`, which returns a task, under the layer. A `Task<>` gives true, or false when it was cancelled;
  /// a `Task<T>` gives its value, or `T{}`. Any other failure is passed on.
  ///
  ///     const bool done = co_await _touchBlock->RunAsync(std::bind_front(&Shop::Claim, this, id));
  template <std::invocable<CancellationToken> Work>
  auto RunAsync(Work work, const QString& content = {}, std::chrono::seconds cancelButtonShowTime = UsualCancelDelay) {
    return Guard(StartSession(content, cancelButtonShowTime, Cleanup::WhenWorkEnds), std::move(work));
  }

  /// A session whose cancel button also removes the layer at once.
  TouchBlockSession Begin(const QString& content, std::chrono::seconds cancelButtonShowTime) {
    return StartSession(content, cancelButtonShowTime, Cleanup::OnCancel);
  }

  virtual void ManualShow(const QString& content = {}) = 0;
  /// Also cancels a running session.
  virtual void ManualHide() = 0;

 protected:
  enum class Cleanup { WhenWorkEnds, OnCancel };

  virtual TouchBlockSession StartSession(const QString& content, std::chrono::seconds cancelButtonShowTime,
                                         Cleanup cleanup) = 0;

 private:
  template <class Work, class Value = decltype(std::declval<Work>()(CancellationToken()).Result())>
  static Task<std::conditional_t<std::is_void_v<Value>, bool, Value>> Guard(TouchBlockSession started, Work work) {
    const TouchBlockSession session = std::move(started);
    try {
      if constexpr (std::is_void_v<Value>) {
        co_await work(session.Token());
        co_return true;
      } else {
        co_return co_await work(session.Token());
      }
    } catch (const OperationCanceled&) {
      co_return std::conditional_t<std::is_void_v<Value>, bool, Value>{};
    }
  }
};

/// What the touch blocker shows: its veil, the wait's card over it, and the cancel button.
class TouchBlockLooks : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, shown)
  ZELMORA_REFERENCE(QQuickItem, plate)
  ZELMORA_REFERENCE(QQuickItem, content)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, label)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, cancelButton)
  Q_PROPERTY(QColor veil READ Veil CONSTANT)

 public:
  /// As dark as the search for a match's veil, which it takes over from.
  static constexpr qreal VeilOpacity = 0.75;

  using QQuickItem::QQuickItem;
  [[nodiscard]] QQuickItem& Shown() const { return *_shown; }
  /// The wait's card.
  [[nodiscard]] QQuickItem& Plate() const { return *_plate; }
  /// The spinner and the text on the card.
  [[nodiscard]] QQuickItem& Content() const { return *_content; }
  [[nodiscard]] CustomText& Label() const { return *_label; }
  [[nodiscard]] CustomButton& CancelButton() const { return *_cancelButton; }
  [[nodiscard]] static QColor Veil();
};

/// A scene's touch blocker; its template is `TouchBlockLayer`. Its looks are built when it is first shown, since most
/// scenes show it seldom or never, and a scene's first frame never.
class TouchBlock : public core::CommonBehaviour, public ITouchBlock {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQmlComponent, looks)

 public:
  explicit TouchBlock(QQuickItem* parent = nullptr);

  void ManualShow(const QString& content = {}) override;
  void ManualHide() override;
  void CancelActive();
  [[nodiscard]] bool IsBusy() const { return _session && !_session->Source.IsCancellationRequested(); }
  /// How dark its veil is on the screen now.
  [[nodiscard]] qreal VeilShown() const;

 protected:
  TouchBlockSession StartSession(const QString& content, std::chrono::seconds cancelButtonShowTime,
                                 Cleanup cleanup) override;
  void OnDisable() override { CancelActive(); }
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void mousePressEvent(QMouseEvent* /*event*/) override {}
  void wheelEvent(QWheelEvent* /*event*/) override {}

 private:
  struct Session {
    CancellationSource Source;
    Cleanup When;
  };

  TouchBlockLooks& Looks();
  [[nodiscard]] qreal LooksVeil() const;
  /// Its looks come late, so that a quick answer causes no flash; over a veiled screen its veil is there at once. The
  /// card comes whole before the spinner and the text come onto it.
  void FadeLooksIn();
  void LeaveTheDimmingToDialogs();
  Task<> OfferCancel(std::chrono::seconds delay, CancellationToken cancel);
  void OnCancelClicked();
  void CleanupSession(int ticket);

  TouchBlockLooks* _builtLooks = nullptr;
  std::optional<Session> _session;
  CancellationSource _cancelOffer;
  int _activeTicket = 0;
  /// It came over a veiled screen, so its veil stands in for the dialogs' shades wherever none dims the screen.
  bool _followsDialogs = false;
};

}  // namespace zelmora::ui
