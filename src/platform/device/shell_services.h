#pragma once

#include <functional>

#include <QMarginsF>
#include <QString>

#include "platform/async/event.h"

namespace zelmora::platform {

/// Hands an address to the application that is registered for it: the browser, the mail client, the store.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  /// False when the address is malformed or nothing takes it.
  virtual bool Open(const QString& url) = 0;
};

/// Opens an address that came from outside the game, from a server or a link: only an https address, or one of the
/// market's own scheme (`storeScheme`, none when empty), where an update is found. Anything else, a local file or
/// another application's scheme, is refused with a warning. What the game builds itself goes to `Open` directly.
bool OpenOutsideAddress(IUrlOpener& opener, const QString& url, QStringView storeScheme);

/// Lets the player pass a text on to another application.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  /// `done` is told whether the text was shared or the sheet was cancelled.
  virtual void Share(const QString& text, const std::function<void(bool shared)>& done = {}) = 0;
};

/// The on-screen keyboard.
class IKeyboard {
 public:
  virtual ~IKeyboard() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

/// The display's settings and shape.
class IDisplay {
 public:
  virtual ~IDisplay() = default;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void SetKeepAwake(bool keepAwake) = 0;
  /// What notches and rounded corners cover, as fractions of the screen's width and height.
  virtual QMarginsF SafeAreaInsets() const = 0;
};

/// Links that open the game or reach it while it runs.
class ILinkSource {
 public:
  virtual ~ILinkSource() = default;
  /// The link that opened the game, or arrived while nobody listened. It is handed out once; empty when there is none.
  virtual QString TakePendingLink() = 0;

  Event<QString> LinkReceived;
};

}  // namespace zelmora::platform
