/*
 * Plays and stops a set of descendant effects that is gathered on first use and then kept.
 */
#include "table/effects/particle_collection.h"

namespace zelmora::table {

void ParticleCollection::Play() {
  for (Particles* effect : Effects()) effect->Play();
}

void ParticleCollection::Stop() {
  for (Particles* effect : Effects()) effect->Stop();
}

const QList<Particles*>& ParticleCollection::Effects() {
  // An empty result is not remembered: while no effect is visible, each call searches again.
  if (_particles.empty()) {
    _particles = findChildren<Particles*>();
    _particles.removeIf([](const Particles* effect) { return !effect->isVisible(); });
  }
  return _particles;
}

}  // namespace zelmora::table
