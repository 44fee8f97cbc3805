#pragma once

#include <functional>

#include <QLineF>
#include <QQuickWindow>

#include "support/journey/journey.h"

// A player who leaves while a dialog is open gets a toast at their seat that hides none of that dialog. Both tables
// check it with these.

namespace zelmora::test {

/// The name of our own seat at the Hokm table; Go Fish calls it "OwnSeat".
inline const QString HokmOwnSeat = u"LocalSeat"_s;

/// Every toast that can be seen lies clear of each part of the dialog's content by most of the gap that it keeps (28
/// units, 14 points on these shapes), inside the window, and off our own seat.
inline void ExpectTheToastsClearOf(Journey& journey, const QString& dialog, const QString& ownSeat = HokmOwnSeat) {
  const QSize size = Stage::Current().Window().size();
  SCOPED_TRACE(Format(u"{0} x {1}", size.width(), size.height()).toStdString());
  std::vector<QQuickItem*> toasts = journey.FindAll(u"PlayerLeftToast/Note"_s);
  ASSERT_FALSE(toasts.empty());
  // One that has only begun to fade in is not yet seen.
  std::erase_if(toasts, [](const QQuickItem* toast) { return toast->opacity() < 0.2; });
  const QList<QQuickItem*> layers = journey.WaitFor(dialog)->childItems();
  QQuickItem* content = layers.value(1);
  ASSERT_NE(content, nullptr);
  // Each part of the content, and whatever the dialog draws over it, such as the Hakem's seat and crown that the
  // waiting dialog lifts above its message.
  QList<QQuickItem*> parts = content->childItems();
  parts.append(layers.sliced(2));
  for (QQuickItem* toast : toasts) {
    const QRectF drawn = journey.DrawnRect(toast);
    EXPECT_TRUE(QRectF(QPointF(), QSizeF(size)).contains(drawn));
    EXPECT_FALSE(drawn.intersects(journey.DrawnRect(journey.Find(ownSeat)))) << "a toast covers our own seat";
    for (QQuickItem* part : parts) {
      if (!part->isVisible()) continue;
      const QRectF covered = drawn.adjusted(-12, -12, 12, 12) & journey.DrawnRect(part);
      EXPECT_TRUE(covered.isEmpty()) << "a toast lies closer than 12 points to " << dialog.toStdString() << "'s "
                                     << part->metaObject()->className() << " " << part->objectName().toStdString()
                                     << " (" << covered.width() << " x " << covered.height() << ")";
    }
  }
}

inline void ExpectTheToastsClearOfOnEveryShape(Journey& journey, const QString& dialog,
                                               const QString& ownSeat = HokmOwnSeat) {
  for (const auto& [size, name] : Journey::Shapes) {
    journey.Resize(size);
    ExpectTheToastsClearOf(journey, dialog, ownSeat);
  }
  journey.Resize(Journey::Phone);
}

/// A player leaves on a phone, and the window takes another shape while the toast drifts down. Once the drift is over,
/// the toast rests where that shape puts it, clear of the dialog: the place that it comes back to when the window has
/// been a phone again in between.
inline void LeaveAndReshapeDuringTheDrift(Journey& journey, const QString& dialog, QSize shape,
                                          const std::function<void()>& leave, const QString& ownSeat = HokmOwnSeat) {
  // Every frame of the drift keeps clear of the dialog, on both shapes.
  const auto drift = [&](Duration time) {
    for (Duration passed{}; passed < time; passed += 16ms) {
      journey.Advance(16ms);
      if (!journey.FindAll(u"PlayerLeftToast/Note"_s).empty()) ExpectTheToastsClearOf(journey, dialog, ownSeat);
    }
  };
  journey.Resize(Journey::Phone);
  leave();
  drift(400ms);
  journey.Resize(shape);
  drift(700ms);
  const QRectF rest = journey.DrawnRect(journey.Find(u"PlayerLeftToast/Note"_s));
  ExpectTheToastsClearOf(journey, dialog, ownSeat);
  journey.Resize(Journey::Phone);
  journey.Resize(shape);
  const QRectF again = journey.DrawnRect(journey.Find(u"PlayerLeftToast/Note"_s));
  EXPECT_LT(QLineF(rest.center(), again.center()).length(), 1.5)
      << shape.height() << " high: the toast rested at " << rest.x() << ", " << rest.y() << ", not at " << again.x()
      << ", " << again.y();
}

}  // namespace zelmora::test
