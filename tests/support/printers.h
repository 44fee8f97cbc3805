#pragma once

#include <ostream>

#include <QByteArray>
#include <QPointF>
#include <QString>

// GoogleTest finds these beside the types that they print.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << bytes.toPercentEncoding(" {}\":,;/").data();
}
inline void PrintTo(const QPointF& point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}
