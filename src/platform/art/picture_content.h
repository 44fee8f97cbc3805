#pragma once

#include <QRectF>
#include <QString>

namespace zelmora::platform {

/// A drawing's own size, and the part of it that lies inside its transparent border.
struct PictureContent {
  /// Both are empty when there is no drawing of that name.
  [[nodiscard]] static PictureContent Of(const QString& source);

  QSizeF Size;
  QRectF Content;
};

}  // namespace zelmora::platform
