#pragma once

#include <optional>

#include <QByteArray>

namespace zelmora::platform {

/// Compresses `bytes` into one whole raw DEFLATE stream (RFC 1951, no wrapper) at the default level.
QByteArray Deflate(QByteArrayView bytes);

/// Inflates one whole raw DEFLATE stream. None when it is damaged, cut short or would grow past `maxSize` bytes.
std::optional<QByteArray> Inflate(QByteArrayView stream, qsizetype maxSize);

}  // namespace zelmora::platform
