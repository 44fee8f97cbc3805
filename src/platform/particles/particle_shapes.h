#pragma once

#include <QImage>

#include "platform/particles/particles.h"

namespace zelmora::platform {

/// A square picture of one particle, `side` pixels wide.
[[nodiscard]] QImage DrawParticle(Particles::Shape shape, const QColor& color, int side);
[[nodiscard]] QImage DrawParticle(const QString& picture, int side);

}  // namespace zelmora::platform
