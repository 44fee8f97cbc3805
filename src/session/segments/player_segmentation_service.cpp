/*
 * Holds the active segments as a trimmed, sorted list without duplicates or blanks, and answers
 * membership questions on it. The questions are built on ActiveSegments() alone.
 */
#include "session/segments/player_segmentation_service.h"

#include <algorithm>
#include <functional>

namespace zelmora::session {

bool IPlayerSegmentationService::IsInSegment(const QString& segment) const {
  return ActiveSegments().contains(segment.trimmed());
}

bool IPlayerSegmentationService::IsInAny(const QStringList& segments) const {
  return std::ranges::any_of(segments, std::bind_front(&IPlayerSegmentationService::IsInSegment, this));
}

bool IPlayerSegmentationService::IsInAll(const QStringList& segments) const {
  // all_of is true for an empty range, hence the separate check.
  return !segments.isEmpty() &&
         std::ranges::all_of(segments, std::bind_front(&IPlayerSegmentationService::IsInSegment, this));
}

void PlayerSegmentationService::Replace(const std::vector<QString>& segments) {
  _activeSegments.clear();
  for (const QString& segment : segments) {
    // For example, " b", "a", "" and "b " end up as "a", "b".
    if (const QString name = segment.trimmed(); !name.isEmpty()) _activeSegments.append(name);
  }
  _activeSegments.sort();
  _activeSegments.removeDuplicates();
}

}  // namespace zelmora::session
