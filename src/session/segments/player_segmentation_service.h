#pragma once

#include <optional>
#include <vector>

#include <QStringList>

namespace zelmora::session {

namespace PlayerSegmentKeys {
inline const QString OfflineGame = QStringLiteral("SinglePlayer");
}

/// Tells a screen which of the server's player segments the signed-in player is in. Names are trimmed and
/// case-sensitive.
class IPlayerSegmentationService {
 public:
  virtual ~IPlayerSegmentationService() = default;

  /// Sorted by code unit.
  virtual QStringList ActiveSegments() const = 0;
  bool IsInSegment(const QString& segment) const;
  bool IsInAny(const QStringList& segments) const;
  /// False for an empty list.
  bool IsInAll(const QStringList& segments) const;
};

/// The side of the segments that the start-up and the user refresh write to.
class IPlayerSegmentationStateWriter {
 public:
  virtual ~IPlayerSegmentationStateWriter() = default;

  virtual void Replace(const std::vector<QString>& segments) = 0;
  void Reset() { Replace({}); }
};

/// Holds the signed-in player's segments for the run.
class PlayerSegmentationService final : public IPlayerSegmentationService, public IPlayerSegmentationStateWriter {
 public:
  QStringList ActiveSegments() const override { return _activeSegments; }
  void Replace(const std::vector<QString>& segments) override;

 private:
  QStringList _activeSegments;
};

}  // namespace zelmora::session
