/*
 * Draws repeatable numbers from a seeded Mersenne Twister, and secure bytes from the operating
 * system's generator.
 */
#include "platform/random/random.h"

#include <algorithm>

#include <QRandomGenerator>
#include <QUuid>

namespace zelmora::platform {

Random& Random::Shared() {
  static Random shared(QRandomGenerator::system()->generate());
  return shared;
}

int Random::Range(int from, int to) {
  // The distribution includes both its bounds, hence the minus one: Range(1, 4) gives 1, 2 or 3.
  return from < to ? std::uniform_int_distribution(from, to - 1)(_engine) : from;
}

double Random::Value() {
  return std::uniform_real_distribution(0.0, 1.0)(_engine);
}

QByteArray SecureRandom::Bytes(qsizetype count) {
  QByteArray bytes(count, Qt::Uninitialized);
  // Each byte is the low eight bits of a fresh 32-bit number.
  std::ranges::generate(bytes, [] { return static_cast<char>(QRandomGenerator::system()->generate()); });
  return bytes;
}

qint64 SecureRandom::Below(qint64 bound) {
  return QRandomGenerator::system()->bounded(bound);
}

QString SecureRandom::Guid() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace zelmora::platform
