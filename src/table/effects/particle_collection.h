#pragma once

#include "core/behaviour/common_behaviour.h"
#include "platform/particles/particles.h"

namespace zelmora::table {

/// Starts and stops the particle effects inside it together: those that are visible when it is first used.
class ParticleCollection : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CommonBehaviour::CommonBehaviour;

  void Play();
  void Stop();

 private:
  const QList<Particles*>& Effects();

  QList<Particles*> _particles;
};

}  // namespace zelmora::table
