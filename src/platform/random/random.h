#pragma once

#include <cstdint>
#include <random>

#include <QByteArray>
#include <QPointF>
#include <QString>

namespace zelmora::platform {

/// Ordinary, seedable random numbers for looks and game choices. Also a standard random bit generator.
class Random {
 public:
  using result_type = std::mt19937::result_type;

  explicit Random(std::uint32_t seed) : _engine(seed) {}

  /// The generator that the whole game draws from; a test seeds it to repeat a run.
  static Random& Shared();
  void Seed(std::uint32_t seed) { _engine.seed(seed); }

  /// In [from, to); `from` when the range is empty.
  int Range(int from, int to);
  /// Between the two bounds, given in either order.
  double Range(double from, double to) { return from + (to - from) * Value(); }
  /// In [0, 1).
  double Value();

  static constexpr result_type min() { return std::mt19937::min(); }
  static constexpr result_type max() { return std::mt19937::max(); }
  result_type operator()() { return _engine(); }

 private:
  std::mt19937 _engine;
};

/// The operating system's cryptographic random source.
namespace SecureRandom {

QByteArray Bytes(qsizetype count);
/// Uniform in [0, bound), for a positive bound.
qint64 Below(qint64 bound);
/// A random 128-bit identifier as 36 lower-case characters, grouped 8-4-4-4-12.
QString Guid();

}  // namespace SecureRandom

}  // namespace zelmora::platform
