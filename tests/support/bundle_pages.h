#pragma once

#include <QFile>
#include <QRegularExpression>

namespace zelmora::test {

/// What the process holds of the asset bundle's mapping, from the kernel's own account.
inline qint64 ResidentKibibytesOfBundle() {
  QFile maps(QStringLiteral("/proc/self/smaps"));
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  qint64 resident = 0;
  bool inBundle = false;
  static const QRegularExpression rss(QStringLiteral("^Rss:\\s+(\\d+) kB"));
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QString text = QString::fromUtf8(line);
    if (!text.isEmpty() && !text.front().isUpper()) inBundle = text.endsWith(QStringLiteral("/kesharo.rcc"));
    if (const auto match = rss.match(text); inBundle && match.hasMatch()) resident += match.captured(1).toLongLong();
  }
  return resident;
}

}  // namespace zelmora::test
